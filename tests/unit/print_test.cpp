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

    /// A detail row for each: the outer group, the group and the value.
    void printRows(std::string& outer, std::initializer_list<std::tuple<const char*, const char*, int>> rows) {
        for (const auto& row : rows) {
            std::tie(outer, group, value) = row;
            report->printDetail();
        }
    }

    std::optional<Report> report;
    std::vector<Page> pages;
    std::string group;
    Real value = 0;
};

// The footer of A does not fit under row 3: it takes that row along, under the heading of the group it continues.
TEST_F(SmallPages, AFooterShowsTheGroupThatEndedAndNeverOpensAPageAlone) {
    open({.pageHeader = {{Text(0, group), PageNumber(1000)}},
        .breaks = {{group, {{Text(0, "De"), Text(500, group)}}, {{Text(0, group), Sum(500, 900, value, "@n5")}}}},
        .detail = {{Number(500, 900, value, "@n5")}},
        .total = {{Sum(500, 900, value, "@n5")}}});
    for (const auto& row : {std::pair{"A", 1}, {"A", 2}, {"A", 3}, {"B", 4}, {"C", 5}}) {
        std::tie(group, value) = row;
        report->printDetail();
    }
    EXPECT_THAT(finish(), ElementsAre("A Pagina 1/De A/1/2", "A Pagina 2/De A/3/A 6", "B Pagina 3/De B/4/B 4",
                              "C Pagina 4/De C/5/C 5/15"));
}

// Row 3 alone is the whole body of its page, so the footers after it start the next one: nothing is carried twice.
TEST_F(SmallPages, TotalsCarryTheirRowOnlyFromAPageThatKeepsSomethingElse) {
    std::string outer;
    open({.breaks = {{outer, {{Text(0, outer)}}, {{Text(0, "T"), Text(300, outer)}}},
              {group, {}, {{Text(0, "t"), Text(300, group)}}}},
        .detail = {{Text(0, group), Number(500, 900, value, "@n5")}},
        .total = {{Sum(500, 900, value, "@n5")}}});
    printRows(outer, {{"X", "a", 1}, {"X", "a", 2}, {"X", "b", 3}});
    EXPECT_THAT(finish(), ElementsAre("X/a 1/a 2/t a", "X/b 3/t b/T X", "6"));
}

// Printed together, a heading and its row move as one; a total takes the last row, and the page repeats the heading.
TEST_F(SmallPages, ATotalOutsideTheBreaksTakesTheLastRowsAlong) {
    const Band heading{{Text(0, "H")}}, row{{Text(0, group)}}, total{{Text(0, "T")}};
    open({});
    for (const char* text : {"r1", "r2", "r3"}) {
        group = text;
        if (group == "r1")
            report->printTogether({&heading, &row});
        else
            report->printTogether({&row});
        report->repeatOnNewPages({&heading});
    }
    // As the supply summaries do: the headings in force are let go before the general total.
    report->repeatOnNewPages({});
    report->printTotal(total);
    EXPECT_THAT(finish(), ElementsAre("H/r1/r2", "H/r3/T"));
}

// A total that takes its row along takes the headings opened with that row, and the page it begins repeats every
// heading that the row continues, the inner group's too; no heading is left at the foot of a page.
TEST_F(SmallPages, ACarriedRowKeepsItsHeadings) {
    std::string outer;
    open({.breaks = {{outer, {{Text(0, outer)}}, {{Text(0, "T"), Text(300, outer)}}}, {group, {{Text(0, group)}}, {}}},
        .detail = {{Number(500, 900, value, "@n5")}}});
    report->print({{Text(0, "Intro")}});
    printRows(outer, {{"X", "a", 1}, {"Y", "b", 2}, {"Y", "b", 3}, {"Y", "c", 4}, {"Y", "c", 5}});
    EXPECT_THAT(finish(), ElementsAre("Intro", "X/a/1/T X", "Y/b/2/3", "Y/c/4", "Y/c/5/T Y"));
}

// An inner group that ends its page leaves the outer one open: the next page repeats the outer heading.
TEST_F(SmallPages, APageBreakWithinAGroupRepeatsItsHeading) {
    std::string outer;
    open({.breaks = {{outer, {{Text(0, "Nomina"), Text(500, outer)}}, {}}, {group, {{Text(0, group)}}, {}, true}},
        .detail = {{Number(500, 900, value, "@n5")}}});
    printRows(outer, {{"X", "a", 1}, {"X", "b", 2}, {"Y", "c", 3}});
    EXPECT_THAT(finish(), ElementsAre("Nomina X/a/1", "Nomina X/b/2", "Nomina Y/c/3"));
}

TEST(Paginator, CountsThePagesOfEachDocument) {
    std::string key;
    const ReportLayout layout{.breaks = {{key, {}, {{Text(0, key)}}, true, true}}, .detail = {{Text(0, key)}}};
    Report report(layout, Geometry::parse("#REPORT,AT(0,500,3000,560),PAPER(PAPER:LETTER)#DETAIL,AT(,,,0)"), {},
        [](const Page&) {});
    for (const char* invoice : {"1", "1", "1", "1", "2", "3", "3", "3", "3", "3", "3", "3"}) {
        key = invoice;
        report.printDetail();
    }
    report.finish();
    std::vector<std::string> counted;
    for (const auto& [number, count] : report.numbering())
        counted.push_back(std::to_string(number) + " de " + std::to_string(count));
    EXPECT_THAT(counted, ElementsAre("1 de 2", "2 de 2", "1 de 1", "1 de 2", "2 de 2"));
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

// An amount is set smaller, never under six points, and with the others of its column; the painter narrows what
// still does not fit, and no digit is lost.
TEST_F(SmallPages, AnAmountTooWideForItsColumnIsSetSmallerAndWhole) {
    open({.detail = {{Sum(0, 1000, value, "@n9.2")}}});
    value = -600000000000001;
    report->printDetail();
    report->printDetail();
    EXPECT_THAT(finish(), ElementsAre("-600,000,000,000,001.00/-1,200,000,000,000,002.00"));
    EXPECT_LT(textWidth(pages[0].texts[0].text, Font{fromPoints(8)}), 1000 * 8 / smallestPoints);
    for (const Page::Text& text : pages[0].texts) EXPECT_EQ(text.font.height, fromPoints(smallestPoints));
}

// In a larger letter, the figures of a column, and its titles, share the size of the one that needed the least.
TEST(Paginator, TheFiguresOfAColumnShareOneSize) {
    Real amount = 0;
    const Font large{fromPoints(14)};
    const ReportLayout layout{.columnTitles = {{Title(0, 1200, "Valor")}, {Title(0, 1200, "Deducciones")}},
        .detail = {{Number(0, 1200, amount, "@n18.2")}}};
    std::vector<Page> pages;
    Report report(layout, Geometry::parse("#REPORT,AT(0,1000,3000,5000),PAPER(PAPER:LETTER)#DETAIL,AT(,,,0)"),
        {.lettering = Appearance::Lettering{"Arial", large}, .logo = {}},
        [&](const Page& page) { pages.push_back(page); });
    for (const Real value : {0.0, 876543210.5, 12.0}) {
        amount = value;
        report.printDetail();
    }
    report.finish();
    ASSERT_EQ(pages.size(), 1);
    std::vector<int> sizes;
    for (const Page::Text& text : pages[0].texts) sizes.push_back(text.font.height);
    const int figure = large.height * 1200 / textWidth("876,543,210.50", large);
    EXPECT_THAT(sizes, ElementsAre(sizes[1], sizes[1], figure, figure, figure));
    EXPECT_LT(sizes[1], large.height);
    EXPECT_LT(figure, large.height);
}

// An 84-character description wraps in a header rather than shrinking out of sight.
TEST_F(SmallPages, AWordyTextThatDoesNotFitWraps) {
    std::string description(84, 'x');
    for (std::size_t blank = 9; blank < description.size(); blank += 10) description[blank] = ' ';
    group = description;
    open({.pageHeader = {{Text(0, group).centred(3000)}}});
    report->print({{Text(0, "fila")}});
    report->finish();
    ASSERT_FALSE(pages.empty());
    ASSERT_GT(pages[0].texts.size(), 1);
    for (const Page::Text& text : pages[0].texts) EXPECT_GE(text.font.height, fromPoints(8) * smallestText / 100);
}

// A single word is not broken where a column is too narrow for it: it is set smaller, down to six points.
TEST_F(SmallPages, AWordTooWideForItsColumnIsSetSmallerWhole) {
    open({.detail = {{Text(0, "Antiguedad"), Text(300, "16.04.2023")}}});
    report->printDetail();
    EXPECT_THAT(finish(), ElementsAre("Antiguedad 16.04.2023"));
    EXPECT_EQ(pages[0].texts[0].font.height,
        std::max(fromPoints(smallestPoints), fromPoints(8) * 300 / textWidth("Antiguedad", Font{fromPoints(8)})));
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
