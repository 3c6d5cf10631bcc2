#include <gmock/gmock.h>

#include "reports/procedure_report.h"
#include "support/database.h"
#include "support/recording_frontend.h"

namespace convenios {
namespace {

using testing::ElementsAre;

struct NoPrinter : Device {
    NoPrinter() { setDevice(this); }
    ~NoPrinter() override { setDevice(nullptr); }

    Bitmap loadImage(const std::filesystem::path&, int, int) override { return {}; }
    void writePdf(const PageFiles&, const std::filesystem::path&, const std::string&) override {}
    std::vector<std::string> printers() override { return {}; }
    void print(const PageFiles&, const std::string&, int, const std::string&) override {}
};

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
    NoPrinter printer;
    test::RecordingFrontend user;
    EndlessReport(user).run();
    EXPECT_EQ(GlobalResponse, Response::Cancelled);
    EXPECT_THAT(user.seen, ElementsAre("Destino del informe"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace convenios
