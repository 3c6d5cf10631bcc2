/*
 * Checks lookups of settings, permissions, salaries and related fields against rows that each
 * database test inserts for itself with run(). Several lookups answer twice, by their return value
 * and by a global record such as KHD or HSL that they leave loaded, so a check on a record must
 * directly follow the call that filled it. The last test needs no rows and turns raw stored bytes
 * into text.
 */
#include <gmock/gmock.h>

#include "data/globals.h"
#include "data/tables.h"
#include "suite/rights.h"
#include "suite/support.h"
#include "support/database.h"

namespace convenios {
namespace {

using testing::HasSubstr;

using Suite = test::OnBothEngines;
RUN_ON_BOTH_ENGINES(Suite);

TEST_P(Suite, ABlankSettingIsNotItsDefault) {
    run("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('vacia', ''), ('llena', 'S'); INSERT INTO CVRV VALUES ('C', '1', 'v', 'N')");
    // Only falta, which has no row, takes the default x. If the stored blank fell back as well,
    // the joined text would be xSx.
    EXPECT_EQ(LEERVSV("vacia", "", "Alfanumerica", "x") + LEERVSV("llena", "", "Alfanumerica", "x") +
                  LEERVSV("falta", "", "Alfanumerica", "x"),
        "Sx");
    EXPECT_EQ(VARCPTVGEN("C", "1", "v") + VARCPTVGEN("C", "2", "v"), "N");
}

TEST_P(Suite, AProceduresOwnRowGoesBeforeTheGroupsGeneralOne) {
    run("INSERT INTO KHD_USUARIO (USUARIO, GRUPO) VALUES ('ana', 'CONS'); "
        "INSERT INTO KHD_PERMISO (GRUPO, PROCESO, A_VERONLY) VALUES ('CONS', 'Wqrb:Mnu', 1), ('ADM', 'Wqrb:Mnu', 0)");
    EXPECT_TRUE(O_VERIFI("admin", "", "Wqrb:LiqCNV") && KHD.A_BOR);
    // The inserted ADM row does not set A_BOR, so its change from true to false shows that this
    // row decided, found despite the different case.
    EXPECT_TRUE(O_VERIFI("admin", "", "WQRB:MNU") && !KHD.A_BOR);
    EXPECT_TRUE(O_VERIFI("ana", "", "Wqrb:Mnu") && KHD.A_VERONLY);
    // Both sides must be false: the refusal also has to clear the A_VERONLY that the call before
    // left set.
    EXPECT_FALSE(O_VERIFI("ana", "", "Wqrb:LiqCNV") || KHD.A_VERONLY);
    EXPECT_FALSE(O_VERIFI("nadie", "", "Wqrb:Mnu"));
}

TEST_P(Suite, AGroupDoesNotSeeWhatIsHiddenFromIt) {
    run("INSERT INTO KHD_OCULTO VALUES ('ADM', 'E1', ''), ('ADM', '', '9'), ('ADM', 'E2', '5'), ('OTRO', 'E3', '')");
    // A blank field in a hiding row covers everything: E1 is hidden with any concept, and concept
    // 9 for any employee, even E3. The row for E2 hides just the pair with 5.
    const std::tuple<const char*, const char*, bool> cases[] = {{"E1", "", false}, {"E1", "1", false}, {"E2", "", true},
        {"E2", "5", false}, {"E2", "1", true}, {"E3", "9", false}, {"E3", "", true}};
    for (const auto& [employee, concepto, seen] : cases)
        EXPECT_EQ(maySee(employee, concepto), seen) << employee << ' ' << concepto;
}

TEST_P(Suite, FindsIndexesSalariesAndFactors) {
    run("INSERT INTO DTR (INDICE, IND_CIA) VALUES ('CCosto', 1); INSERT INTO KHD_FACTOR VALUES ('A', 1.5), ('B', 2); "
        "INSERT INTO HSL (EMPLEADO, FECHA, SALARIO) VALUES ('E', '2025-01-01', 100), ('E', '2026-01-01', 200), ('F', '2027-01-01', 300)");
    EXPECT_EQ(VERDTR("ccosto"), "CCosto");
    EXPECT_TRUE(VERDTR("Area").empty() && DTR.IND_CIA == 0);
    EXPECT_EQ(O_FCTHSL("E", "A", "B") + O_FACTOR("Z"), 4);

    EMP.record() = {.EMPLEADO = "E"};
    EXPECT_TRUE(O_CNSHSL() == 0 && HSL.SALARIO == 200);
    // The salary in force is the latest one dated on or before F_SALARIO, so the last day of 2025
    // still gives 100, and a day before the first row finds none.
    EMP.F_SALARIO = Date::of(2025, 12, 31);
    EXPECT_TRUE(O_CNSHSL() == 0 && HSL.SALARIO == 100);
    EMP.F_SALARIO = Date::of(2024, 12, 31);
    EXPECT_NE(O_CNSHSL(), 0);
}

TEST_P(Suite, FollowsRelationsByTheDictionary) {
    run("INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('A', 'Auxiliar'), ('B', 'Bodeguero'); INSERT INTO EMPV (EMPLEADO, CONVENIO, SALARIO) VALUES ('E', 'C', 12.5)");
    MLC.record() = {.CONVENIO = "C", .EMPLEADO = "E", .OFICIO = "A"};
    EMP.record() = {.APELLIDO = "Peña", .OFICIO = "B"};
    EXPECT_EQ(O_RELACIONBSC("emp", "apellido"), "Peña");
    // Without a key argument the code comes from MLC, whose OFICIO is A, and not from EMP, which
    // holds B.
    EXPECT_EQ(O_RELACIONBSC("OFI", "DESCRIPCION"), "Auxiliar");
    EXPECT_EQ(O_RELACIONBSC("OFI", "DESCRIPCION", "B"), "Bodeguero");
    EXPECT_EQ(O_RELACIONBSC("EMPV", "SALARIO"), "12.5");
    for (const auto& [table, field, key] :
        {std::array{"OFI", "DESCRIPCION", "Z"}, {"OFI", "1; DROP TABLE OFI", ""}, {"NADA", "X", ""}})
        EXPECT_THAT(O_RELACIONBSC(table, field, key), HasSubstr(" No encontrado en la Base de Datos"));
}

TEST(StoredField, ReadsAsText) {
    using namespace std::string_literals;
    EXPECT_EQ(O_TIPCAMPO(StoredType::Long, "00", "\xFE\xFF\xFF\xFF"), "-2");
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    EXPECT_EQ(O_TIPCAMPO(StoredType::Real, "00", "\0\0\0\0\0\0\xF8\x3F"s), "1.5");
    EXPECT_EQ(O_TIPCAMPO(StoredType::String, "00", "Mu\xF1oz  \0xx"s), "Muñoz");
    // The first half-byte F carries the minus sign, and the digits 12345 with two decimals read as
    // 123.45.
    EXPECT_EQ(O_TIPCAMPO(StoredType::Decimal, "52", "\xF1\x23\x45"), "-123.45");
}

}  // namespace
}  // namespace convenios
