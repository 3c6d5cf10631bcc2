#include <gmock/gmock.h>

#include <unistd.h>

#include <thread>

#include "data/database.h"
#include "data/tables.h"
#include "suite/support.h"
#include "support/database.h"

namespace convenios {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

using Storage = test::OnBothEngines;
RUN_ON_BOTH_ENGINES(Storage);

TEST_P(Storage, ARowComesBackAsItWent) {
    MLC.record() = {
        .CNS = "1", .CONVENIO = "Año'1  ", .F_LIQ = Date::of(2026, 3, 31), .VALOR = 0.1 + 0.2, .CNSHSL = -7};
    ASSERT_FALSE(MLC.insert().failed());
    EXPECT_EQ(MLC.insert().code, Status::Duplicate);
    EXPECT_THAT(rowsOf("SELECT CONVENIO, F_LIQ, VALOR FROM MLC WHERE FECHACTABLE IS NULL"),
        ElementsAre("Año'1|2026-03-31|0.3"));

    ASSERT_TRUE(MLC.lookup("1"));
    EXPECT_EQ(MLC.VALOR, 0.1 + 0.2);
    EXPECT_EQ(MLC.CNSHSL, -7);
    EXPECT_EQ(MLC.F_LIQ.day(), 31);
    EXPECT_FALSE(MLC.lookup("2"));
    EXPECT_EQ(MLC.CONVENIO, "");
}

TEST_P(Storage, AnUpdateWritesOnlyWhatChangedAndMayChangeTheKey) {
    run("INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, ESTADO) VALUES ('C', '2026', '03', '01', NULL)");
    ASSERT_TRUE(CPV.lookup("C", "2026", "03", "01"));
    const auto before = CPV.values();
    run("UPDATE CPV SET MENSAJE = 'de otro usuario'");
    CPV.MES = "04";
    ASSERT_FALSE(CPV.update(before).failed());
    EXPECT_THAT(rowsOf("SELECT MES, MENSAJE FROM CPV WHERE ESTADO IS NULL"), ElementsAre("04|de otro usuario"));
    EXPECT_EQ(CPV.update(before).code, Status::NotFound);
}

TEST_P(Storage, RowsWithEqualKeysAreDeletedOneByOne) {
    run("INSERT INTO MGL (EMPLEADO, MSG) VALUES ('E', 'uno'), ('E', 'dos')");
    ASSERT_TRUE(MGL.lookup("E"));
    ASSERT_FALSE(MGL.remove().failed());
    EXPECT_THAT(rowsOf("SELECT MSG FROM MGL"), ElementsAre("dos"));
}

TEST_P(Storage, AResultIsUntouchedByWritesAndOtherResultsWhileItStreams) {
    run("WITH RECURSIVE n(i) AS (SELECT 10000 UNION ALL SELECT i + 1 FROM n WHERE i < 14499) INSERT INTO MLC (CNS) SELECT 'A' || i FROM n");
    int seen = 0;
    for (Rows rows = MLC.query("SELECT MLC.*, 'sobra' FROM MLC ORDER BY CNS"); rows.next(); ++seen) {
        ASSERT_EQ(MLC.CNS, "A" + std::to_string(10000 + seen));
        if (seen % 1500 != 0) continue;
        EXPECT_TRUE(MLC.query("SELECT * FROM MLC").next());
        MLC.CNS = "Z" + std::to_string(seen);
        ASSERT_FALSE(MLC.insert().failed());
    }
    EXPECT_EQ(seen, 4500);
}

TEST_P(Storage, AJoinedTableIsReadFromItsOwnColumnsWhereverTheyStand) {
    // Another program's column of MLC stands between MLC's own columns and EMP's.
    run("ALTER TABLE MLC ADD COLUMN NOTA_AJENA TEXT DEFAULT 'x'");
    run("INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE) VALUES ('E1', 'Pérez', 'Ana'), ('E2', 'Gómez', 'Luis')");
    run("INSERT INTO MLC (CNS, EMPLEADO, CONCEPTO) VALUES ('1', 'E1', '001'), ('2', 'E1', '002'), ('3', 'E2', '001')");
    std::vector<std::string> seen;
    Rows rows = MLC.query("SELECT * FROM MLC, EMP WHERE MLC.EMPLEADO = EMP.EMPLEADO ORDER BY MLC.CNS");
    rows.alsoInto(EMP);
    while (rows.next()) seen.push_back(MLC.CONCEPTO + " " + EMP.EMPLEADO + " " + EMP.APELLIDO + " " + EMP.NOMBRE);
    EXPECT_THAT(seen, ElementsAre("001 E1 Pérez Ana", "002 E1 Pérez Ana", "001 E2 Gómez Luis"));

    // Without the table's columns the record is left alone.
    EMP.clear();
    Rows alone = MLC.query("SELECT * FROM MLC");
    alone.alsoInto(EMP);
    ASSERT_TRUE(alone.next());
    EXPECT_EQ(EMP.EMPLEADO, "");
}

TEST_P(Storage, RowsReadAheadAreFoundWithoutAReadOfTheirOwnUntilAWrite) {
    run("INSERT INTO EMPV (EMPLEADO, CONVENIO, SALARIO) VALUES ('E1', 'C1', 100), ('E2', 'C1', 200), ('E3', 'C2', 300)");
    const ReadCache remembering;
    EMPV.clear();
    EMPV.readAhead("SELECT * FROM EMPV WHERE CONVENIO = 'C1'");
    EXPECT_EQ(EMPV.EMPLEADO, "");
    int reads = 0;
    sql::setOperationHook([&](std::string_view) { return ++reads, Status{}; });
    EXPECT_TRUE(EMPV.lookup("E2", "C1"));
    EXPECT_EQ(EMPV.SALARIO, 200);
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(EMPV.lookup("E3", "C2"));
    EXPECT_EQ(reads, 1);
    ASSERT_FALSE(FileManager::execute("UPDATE EMPV SET SALARIO = 250 WHERE EMPLEADO = 'E2'").failed());
    EXPECT_TRUE(EMPV.lookup("E2", "C1"));
    EXPECT_EQ(EMPV.SALARIO, 250);
    sql::setOperationHook({});
}

TEST_P(Storage, ARejectedStatementDoesNotSpoilItsTransaction) {
    Transaction outer;
    ASSERT_FALSE(CPT.execute("INSERT INTO CPT (CONCEPTO) VALUES ('1')").failed());
    EXPECT_TRUE(CPT.execute("INSERT INTO CPT (CONCEPTO) VALUES ('2'), ('1')").failed());
    EXPECT_TRUE(CPT.query("SELECT NADA FROM CPT").failed());
    {
        const Transaction abandoned;
        ASSERT_FALSE(CPT.execute("INSERT INTO CPT (CONCEPTO) VALUES ('3')").failed());
    }
    EXPECT_EQ(
        CPT.execute("UPDATE CPT SET CPT.TIPO = '1', CPT.DESCRIPCION = 'CPT.X' WHERE CPT.CONCEPTO = '1'").changes, 1);
    outer.commit();
    EXPECT_THAT(rowsOf("SELECT * FROM CPT"), ElementsAre("1|CPT.X|1"));
}

TEST_P(Storage, DialectsAgree) {
    run("INSERT INTO MCH (NROASIENTO, FECHACTABLE, CUENTA, DETALLE) VALUES ('1', '2024-01-30', 'a\\b', '20240131'), ('2', '2024-01-31', 'A_B', ''), "
        "('3', '2024-02-01', 'Ñ', '')");
    const std::pair<const char*, const char*> cases[] = {{"MCH.FECHACTABLE <= '20240131'", "1 2"},
        {"FECHACTABLE > '2024/01/31'", "3"}, {"'20240131' = MCH.FECHACTABLE", "2"},
        {"FECHACTABLE BETWEEN '20240131' AND '01/02/2024'", "2 3"}, {"DETALLE = '20240131'", "1"},
        {"CUENTA LIKE 'A\\%'", "1"}, {"CUENTA LIKE 'a' || '_b' AND 1 = 1", "1 2"}, {"CUENTA LIKE 'ñ'", ""},
        {"CUENTA < 'a'", "2"}};
    for (const auto& [condition, rows] : cases)
        EXPECT_EQ(join(rowsOf(std::string("SELECT NROASIENTO FROM MCH WHERE ") + condition + " ORDER BY 1"), " "), rows)
            << condition;
}

TEST_P(Storage, NamesSortTheSpanishWayAndTiesByTheirKey) {
    run("INSERT INTO EMP (EMPLEADO, APELLIDO) VALUES ('1', 'Zea'), ('2', 'Ñata'), ('3', 'Ávila'), ('4', 'Nuez'), ('5', 'de la Hoz'), ('6', 'Delgado'), "
        "('7', 'Ayala'), ('8', 'Oña'); INSERT INTO MLC (CNS, EMPLEADO) VALUES ('c', '1'), ('b', '3'), ('a', '1')");
    EXPECT_THAT(rowsOf("SELECT APELLIDO FROM EMP ORDER BY EMP.APELLIDO"),
        ElementsAre("Ávila", "Ayala", "de la Hoz", "Delgado", "Nuez", "Ñata", "Oña", "Zea"));
    std::string order;
    for (Rows rows = MLC.query("SELECT * FROM MLC,EMP WHERE MLC.EMPLEADO = EMP.EMPLEADO ORDER BY EMP.APELLIDO");
         rows.next();)
        order += MLC.CNS;
    EXPECT_EQ(order, "bac");
}

TEST_P(Storage, ExecCallsAProcedure) {
    run("CREATE TABLE recibido (a text, b integer)");
    run(GetParam() == sql::Engine::SQLite
            ? "CREATE VIEW exportar AS SELECT * FROM recibido; CREATE TRIGGER t INSTEAD OF INSERT ON exportar BEGIN INSERT INTO recibido VALUES (NEW.a, NEW.b); END"
            : "CREATE PROCEDURE exportar(a text, b integer) LANGUAGE sql AS 'INSERT INTO recibido VALUES (a, b)'");
    ASSERT_FALSE(PLT.execute(" EXEC exportar  'x , y' , 1008").failed());
    EXPECT_THAT(rowsOf("SELECT * FROM recibido"), ElementsAre("x , y|1008"));
}

TEST_P(Storage, NoLiteralChangesItsStatement) {
    run("INSERT INTO VSV (IDVARIABLE) VALUES ('x')");
    for (const std::string text : {"'; DELETE FROM VSV; --", "\\' OR 1=1 --", "a\\", "/* LIKE ORDER BY EMP.APELLIDO",
             "$1 ñ \"\n''", "20240131"}) {
        // A description, being free text, takes the line break too.
        ASSERT_FALSE(VSV.execute("UPDATE VSV SET DESCRIPCION = " + FNSQLFMT(text) + " WHERE IDVARIABLE = 'x'").failed())
            << text;
        EXPECT_THAT(rowsOf("SELECT DESCRIPCION FROM VSV WHERE DESCRIPCION = " + FNSQLFMT(text)), ElementsAre(text));
    }
    EXPECT_THAT(rowsOf("SELECT DATO FROM VSV WHERE IDVARIABLE = " + FNSQLFMT(std::string("x\0' --", 6))), IsEmpty());
    EXPECT_TRUE(VSV.execute("SELECT 1; DELETE FROM VSV").failed());
    EXPECT_TRUE(VSV.query("SELECT 1; DELETE FROM VSV").failed());
    EXPECT_EQ(VSV.records(), 2);
}

TEST_P(Storage, ACacheAnswersFromMemoryUntilAWrite) {
    run("INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('1', '1')");
    const ReadCache cache;
    ASSERT_TRUE(CPT.lookup("1"));
    std::thread([] {
        EXPECT_EQ(CPT.CONCEPTO, "");
        run("UPDATE CPT SET TIPO = '2'");
    }).join();
    EXPECT_TRUE(CPT.lookup("1") && CPT.isEarning());
    ASSERT_FALSE(CPT.execute("DELETE FROM AGC").failed());
    EXPECT_TRUE(CPT.lookup("1") && !CPT.isEarning());
}

TEST_P(Storage, ASavepointUndoesMoreThanItCanHoldInMemory) {
    Transaction whole;
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) INSERT INTO MLC (CNS) SELECT '' || i FROM n");
    {
        const Transaction step;
        run("UPDATE MLC SET REFERENCIA2 = '7'");
    }
    whole.commit();
    EXPECT_THAT(rowsOf("SELECT COUNT(*) FROM MLC WHERE REFERENCIA2 = ''"), ElementsAre("20000"));
}

TEST_P(Storage, NumbersTakenAreNeverGivenTwiceNorWaitedFor) {
    const bool server = GetParam() == sql::Engine::PostgreSQL;
    {
        Transaction first;
        EXPECT_EQ(first.takeNumbers(movementCounter, 100, 10), 101);
        if (server) {
            // Another workstation, while the first one's transaction is still open.
            std::thread([] {
                Transaction second;
                EXPECT_EQ(second.takeNumbers(movementCounter, 100, 5), 111);
                second.commit();
            }).join();
        }
    }
    Transaction later;
    EXPECT_EQ(later.takeNumbers(movementCounter, 100, 1), server ? 116 : 101) << "undone, and still taken";
    EXPECT_EQ(later.takeNumbers(movementCounter, 1000, 1), 1001) << "numbers written meanwhile";
    later.rollback();
    if (!server) return;
    // A database whose users may not make the counter numbers one workstation at a time.
    run("DROP SEQUENCE convenios_mlc_cns");
    Transaction without;
    EXPECT_EQ(without.takeNumbers(movementCounter, 100, 3), 101);
}

TEST_P(Storage, StatisticsAreTakenOfWhatTheShellJustFilled) {
    if (GetParam() != sql::Engine::PostgreSQL) GTEST_SKIP() << "SQLite plans without them";
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) INSERT INTO MLC (CNS) SELECT '' || i FROM n");
    const std::string planned = "SELECT reltuples FROM pg_class WHERE relname = 'mlc'";
    {
        const Transaction open;
        sql::freshenStatistics();
        EXPECT_THAT(rowsOf(planned), ElementsAre("-1")) << "not while a transaction holds what it would lock";
    }
    sql::freshenStatistics();
    EXPECT_THAT(rowsOf(planned), ElementsAre("20000"));
}

TEST_P(Storage, AnEmptyDatabaseGetsItsFirstRowsAndAnUnknownOneIsRefused) {
    EXPECT_THAT(rowsOf("SELECT CNS, CAMPO, TIPO FROM VRH WHERE CNS IN (1, 9, 11, 65) ORDER BY CNS"),
        ElementsAre("1|CNS|CSTRING(31)", "9|F_LIQ|LONG", "11|VALOR|REAL", "65|CNSHSL|LONG"));
    openDatabase(database.address(), "otro");
    EXPECT_THAT(rowsOf("SELECT USUARIO, GRUPO FROM KHD_USUARIO"), ElementsAre("admin|ADM"));

    run("UPDATE KHD_ESQUEMA SET VERSION = 99");
    EXPECT_THAT([&] { openDatabase(database.address()); }, ThrowsMessage<DatabaseError>(HasSubstr("versión 99")));
    run("DROP TABLE KHD_ESQUEMA");
    EXPECT_THAT(
        [&] { openDatabase(database.address()); }, ThrowsMessage<DatabaseError>(HasSubstr("no son de Convenios")));
}

TEST(BadDatabase, AFileThatIsNoneIsLeftAsItWas) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "carta.txt", content(2000, 'x');
    writeFile(file, content);
    EXPECT_THAT([&] { openDatabase(file); }, ThrowsMessage<DatabaseError>(HasSubstr("no es una base de datos")));
    EXPECT_EQ(readFile(file), content);
}

TEST(BadDatabase, AnUnreachableServerIsToldWithoutThePassword) {
    for (const char* address : {"postgresql://ana:secreto@127.0.0.1:1/db",
             "postgresql://127.0.0.1:1/db?password=secreto", "postgresql://ana:secreto%zz@/db",
             "postgresql://ana:x@secreto@127.0.0.1:1/db", "postgresql://ana:secreto/x@127.0.0.1:1/db"})
        EXPECT_THAT([&] { openDatabase(address); },
            ThrowsMessage<DatabaseError>(AllOf(HasSubstr("servidor"), Not(HasSubstr("secreto")))))
            << address;
}

TEST(BadDatabase, ARefusedConnectionSaysWhyInSpanish) {
    const test::EmptyDatabase database(sql::Engine::PostgreSQL);
    const std::string& address = database.address();
    const std::string role = "sin_conexiones_" + std::to_string(getpid());
    sql::connectPostgres(address)->runScript("CREATE ROLE " + role + " LOGIN CONNECTION LIMIT 0").orThrow();
    const auto socket = address.substr(address.find("?host="));
    const std::pair<std::string, std::string> cases[] = {
        {"postgresql://admin@/no_existe" + socket, "En el servidor no existe la base de datos no_existe."},
        {"postgresql://nadie@/postgres" + socket, "En el servidor no existe el usuario nadie."},
        {"postgresql://" + role + "@/postgres" + socket,
            "El usuario " + role + " ya tiene abiertas todas las conexiones que el servidor le permite."},
        {"postgresql://admin@/postgres?host=/no/existe",
            "No hay conexión con el servidor: no está en marcha o no se llega a él."},
    };
    std::vector<std::string> words;
    sql::setServerWordsSink([&](const std::string& said) { words.push_back(said); });
    for (const auto& [refused, told] : cases)
        EXPECT_THAT([&] { sql::connectPostgres(refused); }, ThrowsMessage<DatabaseError>(told)) << refused;
    sql::setServerWordsSink(nullptr);
    // The server's own words go to the run log, where there is one.
    EXPECT_EQ(words.size(), std::size(cases));
    sql::connectPostgres(address)->runScript("DROP ROLE " + role).orThrow();
}

TEST(BadDatabase, APasswordInTheArgumentsIsOverwritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"postgresql://ana:secreto@127.0.0.1:1/db", "postgresql://ana:*******@127.0.0.1:1/db"},
        {"postgresql://127.0.0.1:1/db?password=secreto&sslmode=disable",
            "postgresql://127.0.0.1:1/db?password=*******&sslmode=disable"},
        {"postgresql://ana:x@secreto@/db", "postgresql://ana:*********@/db"},
        {"postgresql://ana@/db?host=/tmp", "postgresql://ana@/db?host=/tmp"},
        {"empresa:secreto@.db", "empresa:secreto@.db"},
    };
    for (const auto& [address, shown] : cases) {
        std::string argument = address;
        sql::hidePassword(argument.data());
        EXPECT_EQ(argument, shown);
    }
}

TEST(BadDatabase, ALockedOrFullOneRefusesAndKeepsItsData) {
    const test::EmptyDatabase database(sql::Engine::SQLite);
    openDatabase(database.address());
    sql::Connection& own = sql::session().connection();
    own.runScript("PRAGMA busy_timeout = 10").orThrow();
    {
        const auto other = sql::connectSqlite(database.address());
        other->begin(0).orThrow();
        std::vector<std::string> words;
        sql::setServerWordsSink([&](const std::string& said) { words.push_back(said); });
        EXPECT_EQ(VSV.execute("DELETE FROM VSV").describe(),
            "Error de la base de datos Otro usuario tiene ocupados estos datos; inténtelo de nuevo en un momento.");
        sql::setServerWordsSink(nullptr);
        EXPECT_THAT(words, ElementsAre("database is locked"));
    }
    own.runScript("PRAGMA max_page_count = 1").orThrow();
    Transaction transaction;
    ASSERT_FALSE(VRH.execute("DELETE FROM VRH").failed());
    VSV.record() = {.IDVARIABLE = "grande", .DATO = std::string(1000000, 'x')};
    EXPECT_EQ(VSV.insert().describe(), "Error de la base de datos El disco está lleno; no se escribió nada.");
    (void)VSV.execute("DELETE FROM VSV");
    transaction.rollback();
    EXPECT_EQ(VRH.records(), 65);
    EXPECT_EQ(VSV.records(), 1);
}

TEST_P(Storage, AWriteWaitsForAnotherWorkstationsLockCountingTheSeconds) {
    const auto other = GetParam() == sql::Engine::SQLite ? sql::connectSqlite(database.address())
                                                         : sql::connectPostgres(database.address());
    other->begin(0).orThrow();
    if (GetParam() == sql::Engine::PostgreSQL) other->runScript("LOCK TABLE VSV IN ACCESS EXCLUSIVE MODE").orThrow();
    std::vector<int> told;
    sql::setWaitNotice([&](int seconds) { told.push_back(seconds); });
    // Held past two whole seconds, well within the 30 that a workstation waits.
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        other->commit(0).orThrow();
    });
    const Status status = VSV.execute("DELETE FROM VSV");
    holder.join();
    sql::setWaitNotice(nullptr);
    EXPECT_FALSE(status.failed()) << status.driverMessage;
    EXPECT_THAT(told, ElementsAre(1, 2, 0));
}

TEST(BadDatabase, AScriptWaitsForAnotherWorkstationsLockAsAStatementDoes) {
    const test::EmptyDatabase database(sql::Engine::PostgreSQL);
    openDatabase(database.address());
    const auto other = sql::connectPostgres(database.address());
    other->begin(0).orThrow();
    other->runScript("LOCK TABLE CPT IN ACCESS EXCLUSIVE MODE").orThrow();
    // Held longer than one of the short waits of which the wait is made.
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        other->commit(0).orThrow();
    });
    Transaction transaction;
    const Status status = sql::session().connection().runScript("LOCK TABLE CPT IN ACCESS EXCLUSIVE MODE");
    holder.join();
    EXPECT_FALSE(status.failed()) << status.driverMessage;
}

TEST(BadDatabase, ALostServerIsAnErrorAndNeverTheEndOfTheRows) {
    const test::EmptyDatabase database(sql::Engine::PostgreSQL);
    openDatabase(database.address());
    Rows rows("SELECT generate_series(1, 10000)");
    ASSERT_TRUE(rows.next());
    sql::connectPostgres(database.address())
        ->runScript(
            "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()")
        .orThrow();
    EXPECT_THROW(while (rows.next()){}, DatabaseError);
    // The next action works on a new connection, while the rows of the old one are still open.
    EXPECT_NO_THROW(CPT.lookup("1"));
    EXPECT_THROW(rows.next(), DatabaseError);
}

}  // namespace
}  // namespace convenios
