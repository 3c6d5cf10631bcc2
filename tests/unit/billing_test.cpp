/*
 * Posts small sets of rows into the tables MLC and MCH, runs the builders ZQRB::CREARQ and
 * ZQRB::CREARQ1 on them, and compares the queue QLMLC they fill, written out as one line of text.
 * The same text serves for a table of worked cases, for a traced run against an untraced one on
 * random data, and for a build that follows a cancelled one. The builders take their company,
 * filter and order from the global GLO, which is therefore set anew for each test.
 */
#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "data/globals.h"
#include "data/module_queues.h"
#include "data/run_log_file.h"
#include "shell/exports.h"
#include "support/database.h"
#include "support/recording_frontend.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

using Builder = void (*)(Byte, Byte);

class Billing : public test::OnBothEngines {
protected:
    // The base class has already signed in on the new database, so the fixtures load into that
    // one. The NIT matters to the cases: its part before the dash, 900100200, is the party of the
    // row that keeps its own value.
    Billing() {
        run(readFile(TESTS_FOLDER "/fixtures/company.sql") + readFile(TESTS_FOLDER "/fixtures/supplies.sql"));
        GLO.CIAUSR = "01";
        GLO.NIT = "900100200-1";
        GLO.FILTRADO = "1 = 1";
        GLO.ORDEN = "MLC.CNS";
        GLO.QCL.free();
    }

    // Empties both tables first, so that one case leaves nothing to the next. Both arguments are
    // lists of SQL tuples in the column order given here. The updates then give all rows the same
    // company, agreement, period, concept and party code, so that cases differ only in what they
    // list.
    static void post(const std::string& rows, const std::string& lines) {
        run("DELETE FROM MLC; DELETE FROM MCH;"
            "INSERT INTO MLC (CNS, MCPCNS, NROASIENTO, IDTERCERO, REFERENCIA1, VALOR) VALUES " +
            rows +
            "; INSERT INTO MCH (MCPCNS, NROASIENTO, IDTERCERO, REFERENCIA1, CUENTA, TIPO, VALOR, CPTCONVENIO) VALUES " +
            lines +
            "; UPDATE MCH SET COMPANIA = '01'; UPDATE MLC SET CONVENIO = 'C01', ANO = '2026', MES = '03', PERIODO = '01',"
            " CONCEPTO = '001', CPTCNV = 'A1', TERCERO = 'T01'");
    }

    /// "A bruto 10 iva 2 = 12; B = 0": each row with the columns that are not 0, and its billed value.
    static std::string decomposed(Builder builder, Byte trace) {
        builder(1, trace);
        // The order in which a builder leaves its rows is not under test, so the text is put in
        // the order of CNS.
        QLMLC.sort<By<&QlmlcRow::CNS>>();
        std::string text;
        for (const QlmlcRow& row : QLMLC) {
            // The ICA column carries its rate in its name: a rate of 0.006 with 7 withheld reads
            // "ica0.006 7". A column at 0 is left out together with its rate.
            const std::pair<std::string, Real> columns[] = {{"bruto", row.VR_BRUTO}, {"iva", row.VR_IVA},
                {"fuente", row.VR_RETFUENTE}, {"consumo", row.VR_HIPOCON}, {"simple", row.VR_REGSIMP},
                {"comun", row.VR_REGCOMU}, {"ica" + row.TR_RETICA, row.VR_RETICA}, {"proh", row.VR_EST_PROH},
                {"proa", row.VR_EST_PROA}, {"exterior", row.VR_REL_EST}};
            text += (text.empty() ? "" : "; ") + row.CNS;
            for (const auto& [name, value] : columns)
                if (value != 0) text += " " + name + " " + plainNumber(value);
            text += " = " + plainNumber(row.VALOR);
        }
        return text;
    }
};
RUN_ON_BOTH_ENGINES(Billing);

TEST_P(Billing, RowsTakeTheirLines) {
    // In the second case A (20) and B (10) name the same entry and document. The smaller value
    // wins, so B takes the gross 30 and the withholdings 3 + 4 = 7, and A ends at 0. In the case
    // of the credits, C is posted at -5 and keeps it although its line says 31.
    const struct {
        // The last text is given only where CREARQ1 differs from CREARQ; otherwise it repeats the
        // one before. With the gross on account 5105, CREARQ still finds "A fuente 3 = 0" and
        // CREARQ1 "A = 0".
        const char *what, *rows, *lines, *configured, *fixed = configured;
    } cases[] = {
        {"party and reference are compared apart", "('A','V','1','12','345',10), ('B','V','2','123','45',20)",
            "('V','1','','','93959509','DB',10,''), ('V','2','','','93959509','DB',20,''), ('V','3','123','45','236540','CR',3,'')",
            "A bruto 10 = 10; B bruto 20 fuente 3 = 20"},
        {"the smaller row takes the shared lines, summed", "('A','V','1','T','R',20), ('B','V','1','T','R',10)",
            "('V','1','','','93959509','DB',30,''), ('V','2','T','R','236540','CR',3,''), ('V','3','T','R','236540','CR',4,'')",
            "A = 0; B bruto 30 fuente 7 = 30"},
        {"party and reference compare upper-cased: t and r are the document T and R, whose smaller row takes both",
            "('A','V','1','T','R',20), ('B','V','2','t','r',10)",
            "('V','1','','','93959509','DB',20,''), ('V','2','','','93959509','DB',10,''),"
            " ('V','3','t','r','236540','CR',4,''), ('V','4','T','R','236540','CR',3,'')",
            "A bruto 20 = 20; B bruto 10 fuente 7 = 10"},
        {"entries are numbered within each voucher", "('A','V7','1','T','R',1000), ('B','V8','1','T','R',2000)",
            "('V8','1','','','93959509','DB',2000,''), ('V7','1','','','93959509','DB',1000,''),"
            " ('V8','2','T','R','236540','CR',50,'')",
            "A bruto 1000 = 1000; B bruto 2000 fuente 50 = 2000"},
        {"a row whose voucher lacks its entry gets nothing, whatever other vouchers hold",
            "('A','V','1','T','R',10), ('B','W','9','T','R',20)",
            "('W','1','','','93959509','DB',77,''), ('V','1','','','93959509','DB',10,''), ('W','2','T','R','236540','CR',3,'')",
            "A bruto 10 = 10; B = 0"},
        {"a credit, 'cr' too, turns the sign on the second gross account only",
            "('A','V','1','T','R',10), ('B','V','2','T','R',20), ('C','V','3','T','R',-5), ('D','V','4','T','R',10)",
            "('V','1','','','93959511','CR',11,''), ('V','2','','','93959509','CR',21,''), ('V','3','','','93959511','CR',31,''),"
            " ('V','4','','','93959511','cr',12,'')",
            "A bruto -11 = -11; B bruto 21 = 21; C bruto -5 = -5; D bruto -12 = -12"},
        {"the company keeps its value when the line is used",
            "('A','V','1','1','R',10), ('B','V','1','900100200','R',20)", "('V','1','','','93959509','DB',11,'')",
            "A bruto 11 = 11; B bruto 20 = 20"},
        {"an account that is switched off gives no value", "('A','V','1','T','R',10)",
            "('V','1','','','5105','DB',10,''), ('V','2','T','R','236540','CR',3,'')", "A fuente 3 = 0", "A = 0"},
        {"the consumption tax is the concept's own", "('A','V','1','T','R',10)",
            "('V','1','T','R','93959512','DB',8,'001'), ('V','2','T','R','93959512','DB',9,'002')", "A consumo 8 = 8"},
        {"a debit withholds VAT in the fixed chart only", "('A','V','1','T','R',10)",
            "('V','1','','','93959509','DB',10,''), ('V','2','T','R','236704','DB',5,'')", "A bruto 10 = 10",
            "A bruto 10 comun 5 = 10"},
        {"the last ICA line gives the rate", "('A','V','2','T','R',10)",
            "('V','3','T','R','23682504','CR',6,''), ('V','2','T','R','23682006','CR',1,'')", "A ica0.006 7 = 0",
            "A = 0"},
    };
    // Both builders run on the same posted tables. As the whole text is compared, a row left in
    // QLMLC by the first run would fail the second.
    for (const auto& example : cases) {
        post(example.rows, example.lines);
        EXPECT_EQ(decomposed(ZQRB::CREARQ, 0), example.configured) << example.what;
        EXPECT_EQ(decomposed(ZQRB::CREARQ1, 0), example.fixed) << example.what;
    }
}

/// The trace goes through every line for every row, where an ordinary run uses the index.
TEST_P(Billing, TheTraceChangesNoValue) {
    // A fixed seed gives the same numbers on each run, so that a failure can be repeated.
    std::mt19937 random(7);
    const auto oneOf = [&](std::vector<std::string> values) { return "'" + values[random() % values.size()] + "',"; };
    const auto document = [&] { return oneOf({"12", "123", "t", "T", "900100200"}) + oneOf({"345", "45"}); };
    std::vector<std::string> rows, lines;
    for (int voucher = 0; voucher < 12; ++voucher) {
        const std::string name = "'V" + std::to_string(voucher) + "','";
        // Rows draw their entry from 0 to 59 while a voucher has entries 0 to 49 only, so some
        // rows find none. Values run from -10 to 89; without the cast to int the subtraction would
        // be unsigned, and 5 - 10 would become a huge number.
        for (int row = 0; row < 10; ++row)
            rows.push_back("('" + std::to_string(rows.size()) + "'," + name + std::to_string(random() % 60) + "'," +
                           document() + std::to_string(static_cast<int>(random() % 100) - 10) + ")");
        for (int entry = 0; entry < 50; ++entry)
            lines.push_back("(" + name + std::to_string(entry) + "'," + document() +
                            oneOf({"93959509", "93959511", "93959510", "93959512", "5105", "236540", "236704", "236706",
                                "236705", "236810", "23682504", "23682006", "28159001", "28159003"}) +
                            oneOf({"DB", "CR"}) + std::to_string(random() % 1000) +
                            (random() % 2 ? ",'001')" : ",'002')"));
    }
    post(join(rows, ","), join(lines, ","));
    // This account is loaded twice.
    run("INSERT INTO CUE (COMPANIA, CUENTA, INDCPTORET) VALUES ('01', '93959511', 'R')");

    // The run without a trace must leave RRU empty, and the traced one must then give the same
    // text.
    for (const Builder builder : {ZQRB::CREARQ, ZQRB::CREARQ1}) {
        RRU.empty();
        const std::string indexed = decomposed(builder, 0);
        EXPECT_EQ(RRU.size(), 0U);
        EXPECT_EQ(decomposed(builder, 1), indexed);
        // Two texts without any values would be equal too, so the random data must have reached
        // these columns.
        for (const char* column : {"bruto", "iva", "fuente", "consumo", "comun", "ica", "proh"})
            EXPECT_THAT(indexed, testing::HasSubstr(column));
    }
}

/// Cancels once the first accounting line has been loaded, while its statement has more to give.
struct ImpatientUser : test::RecordingFrontend {
    // Twenty looks a second are 50 ms apart. After a sleep of 55 ms the next look is already due,
    // so the close arrives while QLMCH still holds a single line.
    std::optional<ui::Event> poll(int) override {
        // A busy window looks for events only twenty times a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(55));
        return QLMCH.empty() ? std::nullopt : std::optional(ui::Event{ui::Event::Kind::Close});
    }
};

TEST_P(Billing, ACancelledBuildPrintsNothingAndSpoilsNoLaterOne) {
    const std::string undisturbed = decomposed(ZQRB::CREARQ, 0);
    // ImpatientUser closes as soon as QLMCH has a row, so what the first build left there must go
    // before the report starts.
    LiberarColas();
    // Both objects register themselves when made and withdraw when destroyed, so they have to live
    // through the call of the report.
    test::NoPrinter printer;
    ImpatientUser user;
    Zqrb::RptCompSumMLCMan();
    EXPECT_EQ(GlobalResponse, Response::Cancelled);
    // One loaded line shows that the build was stopped midway, and not before it began or after it
    // ended.
    EXPECT_EQ(QLMCH.size(), 1U);
    // Only the window that asks for the destination has waited: no message was shown and no report
    // opened.
    EXPECT_THAT(user.seen, testing::ElementsAre("Destino del informe"));
    EXPECT_FALSE(sql::transactionOpen());
    EXPECT_EQ(decomposed(ZQRB::CREARQ, 0), undisturbed);
}

}  // namespace
}  // namespace convenios
