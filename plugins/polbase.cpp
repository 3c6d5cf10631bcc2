// POLBASE, a sample liquidation policy: one row of movement for each novelty of the period.
#include <functional>
#include <stdexcept>

#include "data/globals.h"
#include "data/run_log_file.h"
#include "data/tables.h"
#include "shell/progress_area.h"
#include "shell/statements.h"
#include "suite/states.h"
#include "suite/support.h"

using namespace convenios;

namespace {

/// What a row takes from its novelty as it stands.
constexpr char copiedColumns[] =
    "CONVENIO,ANO,MES,PERIODO,EMPLEADO,CONCEPTO,HORAS,BASE,POR_BASE,CCOSTO,OFICIO,DPTO,AREA,GRUPO,SUBGRUPO,UBICACION,"
    "NIVEL,SECCION,SUC_CIA,REL_LABORAL,REL_SINDICAL,DIVISION,SUBDIVISION,PROYECTO,CLASE_EMP,COMPANIA,"
    "NROASIENTO,IDTERCERO,REFERENCIA1,FECHACTABLE,DETALLE,COMPROBANTE,DOCUMENTO,COD_CONTABLE,DB_CR,LOTE_SUMINISTRO";

/// The period, or one employee's or third party's share of it in a re-liquidation.
std::string inScope(const std::string& table) {
    return periodCondition(table + ".") +
           (isBlank(GLO.E_D) ? "" : " AND " + table + ".EMPLEADO = " + FNSQLFMT(GLO.E_D));
}

/// A row for each novelty at most, since a novelty's concept and employee are each one row of the convenio.
std::int64_t noveltyCount() {
    Rows novelties = Rows("SELECT COUNT(*) FROM NVNV N WHERE " + inScope("N")).orThrow();
    return static_cast<std::int64_t>(novelties.next() ? novelties.number(0) : 0);
}

/// Rows are numbered "L1000000001" onwards; the fixed width makes the order of the texts that of the numbers.
/// A liquidation takes a number for each row that it may write from the counter, so that two workstations
/// liquidating other convenios neither wait for each other nor number alike. Numbers left unused are skipped.
std::int64_t firstRowNumber(Transaction& transaction, std::int64_t count) {
    Rows last =
        Rows("SELECT MAX(CNS) FROM MLC WHERE CNS > 'L1000000000' AND CNS < 'L2' AND LENGTH(CNS) = 11").orThrow();
    const auto floor =
        static_cast<std::int64_t>(std::max(last.next() ? toNumber(middle(last.text(0), 2, 10)) : 0, 1e9));
    return transaction.takeNumbers(movementCounter, floor, count);
}

/// A novelty's value, or else its hours at the employee's salary.
const std::string rowValue = "CASE WHEN N.VALOR = 0 THEN N.HORAS * COALESCE(E.SALARIO, 0) / 240 ELSE N.VALOR END";
/// The novelties of the period with their concept and assignment, as the movement takes them.
const std::string liquidated =
    " FROM NVNV N JOIN CPTV C ON C.CONVENIO = N.CONVENIO AND C.CONCEPTO = N.CONCEPTO"
    " LEFT JOIN EMPV E ON E.CONVENIO = N.CONVENIO AND E.EMPLEADO = N.EMPLEADO WHERE ";

/// Hours at a salary may come to more than an amount may hold, which the whole calendar is refused for, naming the
/// first such novelty, before anything is written.
void requireAmountsHeld() {
    Rows rows = Rows("SELECT N.EMPLEADO, N.CONCEPTO" + liquidated + inScope("N") + " AND ABS(" + rowValue +
                     ") >= 1e15 ORDER BY N.EMPLEADO, N.CONCEPTO")
                    .orThrow();
    if (rows.next())
        throw std::runtime_error("La novedad del empleado " + clip(rows.text(0)) + " en el concepto " +
                                 clip(rows.text(1)) +
                                 " vale 1e15 o más, más de lo que un valor admite; no se liquidó " + GLO.CONVENIO);
}

/// Each column with the expression that fills it: N is the novelty, C the convenio's concept and E the assignment.
std::vector<std::pair<std::string, std::string>> movementColumns(std::int64_t first) {
    std::vector<std::pair<std::string, std::string>> columns = {
        {"CNS", "'L' || (" + std::to_string(first - 1) + " + ROW_NUMBER() OVER (ORDER BY N.ID))"},
        {"CPTCNV", "C.CPTCNV"},
        {"VALOR", rowValue},
        {"TERCERO", "CASE WHEN " + thirdParty("N.TP_TERCERO") + " THEN N.EMPLEADO ELSE '' END"},
        // Stored as the program stores it, whatever blanks the novelty's writer left.
        {"TP_TERCERO", storedText("N.TP_TERCERO")},
        {"MCPCNS", "CASE WHEN N.MCPCNS IN ('M', 'N') THEN '' ELSE N.MCPCNS END"},
        {"TIPO_NOM", "COALESCE(E.TIPO_NOM, '')"},
        {"CLASE_NOM", "COALESCE(E.CLASE_NOM, '')"},
        {"F_LIQ", "(SELECT F_FIN FROM CPV P WHERE " + periodCondition("P.") + ")"},
        {"USUARIO", FNSQLFMT(GLO.USUARIO)},
    };
    for (const std::string& column : split(copiedColumns, ',')) columns.emplace_back(column, "N." + column);
    return columns;
}

std::int64_t replaceMovement(Transaction& transaction) {
    requireAmountsHeld();
    MLC.execute("DELETE FROM MLC WHERE " + uninvoiced("REFERENCIA2") + " AND " + inScope("MLC")).orThrow();
    std::vector<std::string> names, values;
    const std::int64_t taken = noveltyCount();
    for (const auto& [name, value] : movementColumns(firstRowNumber(transaction, taken))) {
        names.push_back(name);
        values.push_back(value);
    }
    // Only invoiced rows are left by now, and their novelties must not be billed again.
    const std::int64_t rows =
        MLC.execute("INSERT INTO MLC (" + join(names, ", ") + ") SELECT " + join(values, ", ") + liquidated +
                    inScope("N") + " AND NOT EXISTS (SELECT 1 FROM MLC M WHERE " + periodCondition("M.") +
                    " AND M.EMPLEADO = N.EMPLEADO AND M.CONCEPTO = N.CONCEPTO AND M.NROASIENTO = N.NROASIENTO)")
            .orThrow()
            .changes;
    // A novelty saved since they were counted took a number that may be another workstation's.
    if (rows > taken) throw std::runtime_error("Se grabaron novedades mientras se liquidaba; liquide de nuevo.");
    return rows;
}

/// Tells in each employee's messages, and in the run log, of the novelties that `condition` picks out, replacing
/// what an earlier run said of them. `pattern` matches every message `says` makes.
void reportNovelties(
    const std::string& pattern, const std::string& condition, const std::function<std::string()>& says) {
    MGL.execute("DELETE FROM MGL WHERE MSG LIKE " + FNSQLFMT(pattern) +
                " AND EMPLEADO IN (SELECT N.EMPLEADO FROM NVNV N WHERE " + inScope("N") + ")")
        .orThrow();
    const std::string found =
        "SELECT * FROM NVNV WHERE " + inScope("NVNV") + " AND " + condition + " ORDER BY EMPLEADO, CONCEPTO";
    for (Rows rows = NVNV.query(found).orThrow(); rows.next();) {
        EMP.lookup(NVNV.EMPLEADO);
        MGL.record() = {NVNV.EMPLEADO, EMP.APELLIDO, says()};
        MGL.insert().orThrow();
        RRU.add(NVNV.EMPLEADO + ": " + MGL.MSG + " " + GLO.CONVENIO);
    }
}

void reportNovelties() {
    const std::string convenio = FNSQLFMT(GLO.CONVENIO);
    const std::string ofConvenio = "SELECT CONCEPTO FROM CPTV WHERE CONVENIO = " + convenio;
    reportNovelties("Concepto % no existe en el convenio", "CONCEPTO NOT IN (" + ofConvenio + ")",
        [] { return "Concepto " + NVNV.CONCEPTO + " no existe en el convenio"; });
    // Hours are valued at the salary of the employee's row in the convenio; without one they are worth nothing.
    reportNovelties("Horas de % sin salario del convenio",
        "VALOR = 0 AND HORAS <> 0 AND CONCEPTO IN (" + ofConvenio +
            ") AND NOT EXISTS (SELECT 1 FROM EMPV E WHERE E.CONVENIO = NVNV.CONVENIO AND E.EMPLEADO = NVNV.EMPLEADO)",
        [] { return "Horas de " + NVNV.CONCEPTO + " sin salario del convenio"; });
}

}  // namespace

extern "C" void POLBASE() {
    LimpiarProgreso();
    GLO.HRAINI = timeOfDay();
    // The host holds the calendar.
    Transaction transaction;
    const std::int64_t rows = replaceMovement(transaction);
    reportNovelties();
    transaction.commit();
    GLO.NMBEMP = "Liquidación terminada";
    GLO.DSCCPT = (isBlank(GLO.E_D) ? GLO.CONVENIO : GLO.E_D) + ": " + std::to_string(rows) + " registros";
    noteElapsedTime();
    moveBars(1, 1, 1, 1);
}
