#include <gmock/gmock.h>

#include <thread>

#include "office/export_table.h"
#include "reports/procedure_report.h"
#include "support/database.h"
#include "support/recording_frontend.h"

namespace convenios {
namespace {

using testing::ElementsAre;

/// Prints until it is cancelled, which the user does after its first row.
class EndlessReport : public ProcedureReport {
public:
    explicit EndlessReport(test::RecordingFrontend& user)
        : ProcedureReport({"Prueba", "", "#REPORT,AT(0,500,3000,9000),PAPER(PAPER:LETTER)#DETAIL,AT(,,,0)"}),
          user_(user) {}

private:
    bool prepare() override {
        KHD.DESTINO = "Archivo";
        return true;
    }
    ReportLayout layout() override { return {}; }
    void body() override {
        writeLine({std::string("fila")});
        user_.whileBusy = ui::Event{ui::Event::Kind::Close};
        for (;;) showProgress("fila");
    }

    test::RecordingFrontend& user_;
};

using ReportPattern = test::OnBothEngines;
RUN_ON_BOTH_ENGINES(ReportPattern);

TEST_P(ReportPattern, CancelStopsARunningReportWithoutOutput) {
    const TemporaryFolder folder;
    std::filesystem::current_path(folder.path());
    test::NoPrinter printer;
    test::RecordingFrontend user;
    EndlessReport(user).run();
    EXPECT_EQ(GlobalResponse, Response::Cancelled);
    EXPECT_THAT(user.seen, ElementsAre("Destino del informe"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

/// One row of movement, and a definition that takes it in either export.
class Exports : public test::OnBothEngines {
protected:
    Exports() {
        std::filesystem::current_path(folder.path());
        run("INSERT INTO EMP (EMPLEADO) VALUES ('E01');"
            "INSERT INTO MLC (EMPLEADO, CONCEPTO, VALOR) VALUES ('E01', '001', 5);"
            "INSERT INTO AGC (AGRUPACION) VALUES ('S'); INSERT INTO CAD VALUES ('S', '001', '+', 0);"
            "INSERT INTO CRG (INFORME, CELDA, LONGITUD, FORMATO, AGRCPT) VALUES ('I', 'A', 3, 'Agrupacion', 'S')");
        GLO.INFORME = "I";
        GLO.FILTRADO = "1 = 1";
        GLO.ORDEN = "MLC.CNS";
        LGJ.FILA_INICIAL = "2";
    }

    static auto files() { return std::distance(std::filesystem::directory_iterator("."), {}); }

    const TemporaryFolder folder;
};
RUN_ON_BOTH_ENGINES(Exports);

TEST_P(Exports, CancellingWhileTheTextIsWrittenLeavesTheEarlierFile) {
    struct : test::RecordingFrontend {
        std::optional<ui::Event> poll(int) override {
            // Long enough for the next redisplay to be due.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            return files() > 1 ? std::optional(ui::Event{ui::Event::Kind::Close}) : std::nullopt;
        }
    } user;
    test::NoPrinter printer;
    writeFile(GLO.ARH_EXP = "plano.txt", "antes\n");
    GLO.DELETE = 1;
    Wqrb::ExpDisHrsMLC();
    EXPECT_THAT(user.seen, ElementsAre("Destino del informe"));
    EXPECT_EQ(GlobalResponse, Response::Cancelled);
    EXPECT_EQ(readFile("plano.txt"), "antes\n");
    EXPECT_EQ(files(), 1);
}

TEST_P(Exports, AWorkbookThatCannotBeSavedIsToldAndLeftAsItWas) {
    // Not even the superuser can write beside a name that leaves no room for a suffix.
    GLO.ARH_EXP = std::string(250, 'x');
    office::writeXlsx({"Libro", {{"A", "@s1"}}, ExportRows()}, "libro.xlsx");
    const std::string before = readFile("libro.xlsx");
    std::filesystem::rename("libro.xlsx", GLO.ARH_EXP);
    test::RecordingFrontend user;
    Zqrb::WinExpExcel();
    EXPECT_THAT(user.seen, ElementsAre("Generar Listas a Excel", testing::StartsWith("No se pudo escribir")));
    EXPECT_EQ(GlobalResponse, Response::Cancelled);
    EXPECT_EQ(readFile(GLO.ARH_EXP), before);
}

}  // namespace
}  // namespace convenios
