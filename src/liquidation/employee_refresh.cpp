// Zqrb:WinActEMPV: brings the employees of a range of convenios up to date from the master and the salary history.
#include "data/module_queues.h"
#include "shell/procedure_window.h"

namespace convenios {
namespace {

void tell(std::string_view text) {
    message(text, "REVISE", MessageIcon::Exclamation);
}

// Copies by column name, so a column listed here must exist under the same name in EMP and EMPV.
// Only the record in memory changes; ActualizarEMPV writes it.
void ActualizarEstructuraAdm() {
    for (const char* column : {"TIPO_NOM", "CLASE_NOM", "AREA", "OFICIO", "COD_ESTRUCTURA1", "COD_ESTRUCTURA2",
             "REL_LABORAL", "REL_SINDICAL", "GRUPO", "SUBGRUPO", "DPTO", "CCOSTO", "COD_ESTRUCTURA3", "F_ESTRUCTURA3",
             "UBICACION", "NIVEL", "SECCION", "SUC_CIA", "DIVISION", "SUBDIVISION", "PROYECTO", "CLASE_EMP"})
        EMPV.field(column).set(EMP.field(column));
}

// Expects EMP and EMPV already placed on the same employee. With GLO.IND_CONVENIO filled in, only
// the factor, VALOR_AUX2 and the salary data are refreshed, and withStructure has no effect.
Status ActualizarEMPV(bool withStructure) {
    // Copied before the first assignment, because update() is given the old values along with the
    // changed record.
    const sql::CellRow before = EMPV.values();
    if (isBlank(GLO.IND_CONVENIO)) {
        EMPV.F_RETIRO = EMP.F_RETIRO;
        // A retirement date turns the state to R, which keeps the employee out of the next
        // selection. Without a date the state stays as it was.
        if (!EMPV.F_RETIRO.empty()) EMPV.ESTADO = "R";
        EMPV.F_ANTIGUEDAD = EMP.F_ANTIGUEDAD;
        EMPV.CODIGO_AUX = EMP.CODIGO_AUX;
        if (withStructure) ActualizarEstructuraAdm();
        EMPV.VALOR_AUX1 = rounded(EMP.VALOR_AUX1);
    }
    EMPV.FACTOR = EMP.FACTOR;
    EMPV.VALOR_AUX2 = rounded(EMP.VALOR_AUX2);
    EMPV.F_SALARIO = EMP.F_SALARIO;
    HSL.clear();
    // Any result other than 0 writes a salary of 0 instead of keeping the previous one.
    EMPV.SALARIO = O_CNSHSL() == 0 ? HSL.SALARIO : 0;
    return EMPV.update(before);
}

/// Fills QEMPV with the range's employees who are not retired. False when the statement is rejected.
bool selectEmployees() {
    // The queue is global, so rows of an earlier run are dropped first.
    QEMPV.free();
    // Both ends are included: from C01 to C03 takes C01, C02 and C03. A range entered backwards
    // selects nobody.
    const std::string statement = " SELECT * FROM EMPV  WHERE  EMPV.CONVENIO >= " + FNSQLFMT(GLO.CONV_D) +
                                  " AND  EMPV.CONVENIO <= " + FNSQLFMT(GLO.CONV_H) +
                                  " ORDER BY EMPV.CONVENIO, EMPV.EMPLEADO";
    Rows rows = EMPV.query(statement);
    if (rows.failed()) {
        setClipboard(statement);
        stop(rows.status().errorText() + " EMPV " + rows.status().driverMessage + " " + statement);
    }
    while (rows.next())
        if (!sameText(EMPV.ESTADO, "R")) QEMPV.add({EMPV.EMPLEADO, EMPV.CONVENIO, EMPV.F_INI, EMPV.F_FIN, EMPV.ESTADO});
    // A failure halfway through the reading also counts, so a partly filled queue is not
    // processed.
    return !rows.failed();
}

// What a run left undone: skipped counts the employees missing from the master, unwritten the
// updates that failed. firstError describes only the first of those failures.
struct Shortfall {
    int skipped = 0, unwritten = 0;
    std::string firstError;
};

// Handles the whole selection in one transaction. A missing master record or a failed update is
// counted and the loop goes on, so the commit covers the rows that were written.
Shortfall refreshSelected(bool withStructure) {
    const WaitCursor wait;
    Shortfall shortfall;
    Transaction transaction;
    for (const QempvRow& row : QEMPV) {
        // The queue holds only a few columns, so the full record is read again by its key. One
        // deleted since the selection is passed over without being counted.
        if (!EMPV.lookup(row.EMPLEADO, row.CONVENIO)) continue;
        if (!EMP.lookup(row.EMPLEADO))
            ++shortfall.skipped;
        else if (const Status status = ActualizarEMPV(withStructure); status.failed() && shortfall.unwritten++ == 0)
            shortfall.firstError = status.describe();
    }
    transaction.commit();
    return shortfall;
}

void ProcesarEMPV(bool withStructure) {
    // selectEmployees has already shown the error, so nothing more is said.
    if (!selectEmployees()) return;
    if (QEMPV.empty()) return tell("NO HAY EMPLEADOS EN LOS CONVENIOS");
    const Shortfall shortfall = refreshSelected(withStructure);
    if (shortfall.skipped > 0)
        tell("Registros omitidos porque el empleado no existe: " + std::to_string(shortfall.skipped));
    if (shortfall.unwritten > 0)
        tell(
            "Registros que no se pudieron grabar: " + std::to_string(shortfall.unwritten) + "|" + shortfall.firstError);
    tell("TERMINO PROCESO");
}

// Asks for a range of convenios, each end with a lookup on CNV, and passes the work to
// ProcesarEMPV. Whether the administrative structure is copied is a stored setting, shown here but
// not editable.
class EmployeeRefresh : public ProcedureWindow {
public:
    EmployeeRefresh()
        : ProcedureWindow({"Zqrb:WinActEMPV", "CNV VSV WDUM EMPV EMP HSL",
              {"?CallLookup", "?GLO:CONV_D", "?GLO:CONV_H", "?CallLookup:2", "?Button5", "?Help", "?Close"}}) {}

private:
    Control layout() override {
        return Window("Actualizar EMPV",
            Sheet(Tab("General",
                Stack(Row(
                    "Actualiza Estructura Adm ==> Zqrb:WinActEMPV", Display(ACTESTRUADM).named("?LOC:ACTESTRUADM"))),
                Row("Desde :", Entry(GLO.CONV_D), LookupButton("?CallLookup")),
                Row("Hasta :", Entry(GLO.CONV_H), LookupButton("?CallLookup:2")))),
            Buttons(DefaultButton("?Button5", "Generar", Icon::Run), HelpButton(), CloseButton()));
    }

    void opened() override {
        ACTESTRUADM = LEERVSV("Zqrb:WinActEMPV", "Actualizar Estructura Administrativa en EMPV", "Alfanumerica", "N");
        lookup({"?GLO:CONV_D", "?CallLookup", CNV, "CONVENIO", ZQ1RB::BRWCNV});
        lookup({"?GLO:CONV_H", "?CallLookup:2", CNV, "CONVENIO", ZQ1RB::BRWCNV});
        // Any setting other than blank or N, in either case, turns the structure copy on: S gives
        // true, n gives false.
        on("?Button5", [this] { ProcesarEMPV(!isBlank(ACTESTRUADM) && !sameText(ACTESTRUADM, "N")); });
    }

    CString<5> ACTESTRUADM;
};

const Export exported("Zqrb:WinActEMPV", Export::Window, Zqrb::WinActEMPV);

}  // namespace

void Zqrb::WinActEMPV() {
    EmployeeRefresh().run();
}

}  // namespace convenios
