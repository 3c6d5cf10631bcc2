#include <gmock/gmock.h>

#include "print/metafile.h"
#include "print/report.h"
#include "print/text_metrics.h"
#include "runtime/files.h"

namespace convenios::print {
namespace {

using testing::ElementsAre;

/// A page holds its header and four lines of 138.
struct SmallPages : testing::Test {
    void open(ReportLayout layout) {
        report.emplace(std::move(layout),
            Geometry::parse("#REPORT,AT(0,500,3000,560),PAPER(PAPER:LETTER)#DETAIL,AT(,,,0)"), Appearance{},
            [this](const Page& page) { pages.push_back(page); });
    }

    /// One text to a page: its lines joined by "/".
    std::vector<std::string> finish() {
        report->finish();
        std::vector<std::string> texts;
        for (const Page& page : pages) {
            std::vector<std::string> lines;
            for (const auto& line : linesOf(page)) lines.push_back(join(line, " "));
            texts.push_back(join(lines, "/"));
        }
        return texts;
    }

    std::optional<Report> report;
    std::vector<Page> pages;
    std::string group;
    Real value = 0;
};

TEST_F(SmallPages, AFooterAndThePageThatItBeginsShowTheGroupThatEnded) {
    open({.pageHeader = {{Text(0, group), PageNumber(1000)}},
        .breaks = {{group, {{Text(0, "De"), Text(500, group)}}, {{Text(0, group), Sum(500, 900, value, "@n5")}}}},
        .detail = {{Number(500, 900, value, "@n5")}},
        .total = {{Sum(500, 900, value, "@n5")}}});
    for (const auto& row : {std::pair{"A", 1}, {"A", 2}, {"A", 3}, {"B", 4}, {"C", 5}}) {
        std::tie(group, value) = row;
        report->printDetail();
    }
    EXPECT_THAT(
        finish(), ElementsAre("A Pagina 1/De A/1/2/3", "A Pagina 2/A 6/De B/4/B 4", "C Pagina 3/De C/5/C 5/15"));
}

TEST_F(SmallPages, HeadingsStayWithTheirRowAndOnlyARowTallerThanAPageIsSplit) {
    open({});
    const Band heading{{Text(0, "título")}}, row{{Text(0, group).wide(450).wrapped()}};
    group = "fila";
    report->print(row);
    group = "uno dos tres";
    report->printTogether({&heading, &heading, &row});
    report->print(heading);
    // Six letters fit a line when set smaller; eight do not.
    group = "uno dos tres\nOOOOOO OOOOOOOO";
    report->print(row);
    EXPECT_THAT(
        finish(), ElementsAre("fila", "título/título/uno dos/tres", "título", "uno dos/tres/OOOOOO/OOOOO", "OOO"));
}

TEST_F(SmallPages, AnAmountTooWideForItsColumnIsSetSmallerAndWhole) {
    open({.detail = {{Sum(0, 500, value, "@n9.2")}}});
    value = -600000000000001;
    report->printDetail();
    report->printDetail();
    EXPECT_THAT(finish(), ElementsAre("-600,000,000,000,001.00/-1,200,000,000,000,002.00"));
    EXPECT_LE(textWidth(pages[0].texts[1].text, pages[0].texts[1].font), 500);
}

TEST(Metafile, IsStampedInPlaceAndRefusedWhenCutShort) {
    Page page{.width = 8500,
        .height = 11000,
        .typeface = "Arial",
        .texts = {},
        .rules = {{0, 100, 50}},
        .logo = {1, 1, "abc "},
        .logoPlace = {}};
    page.texts = {{0, 900, 100, Alignment::Left, {111}, std::string(pageStamp)},
        {1000, 900, 100, Alignment::Right, {111, true}, "Muñoz €"}};
    const TemporaryFolder folder;
    const std::string bytes = toMetafile(page);
    writeFile(folder.path() / "1.wmf", bytes);
    stampPage(folder.path() / "1.wmf", 7, 1200);
    EXPECT_THAT(linesOf(readPage(folder.path() / "1.wmf")), ElementsAre(ElementsAre("Pagina 7 de 1200", "Muñoz €")));
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(fromMetafile(bytes.substr(0, size)), FileError) << size;
}

}  // namespace
}  // namespace convenios::print
