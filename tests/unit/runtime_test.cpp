#include <gmock/gmock.h>

#include "runtime/expression.h"
#include "runtime/files.h"
#include "runtime/picture.h"
#include "runtime/plugin.h"
#include "runtime/queue.h"
#include "runtime/record.h"

namespace convenios {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Text, WidthsCountCharacters) {
    CString<6> name = "Ñañez Peña";
    EXPECT_EQ(name, "Ñañez");
    const String<4> code = "é  ";
    EXPECT_EQ(code, "é");
    EXPECT_EQ(code.padded(), "é   ");
    EXPECT_EQ(middle("añoño", 2, 3), "ñoñ");
    EXPECT_EQ(upper("muñoz í÷"), "MUÑOZ Í÷");
    EXPECT_EQ(toWindows1252("ñ€漢\xFF"), "\xF1\x80??");
    EXPECT_EQ(fromWindows1252("\xF1\x80"), "ñ€");
}

TEST(Number, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    const std::tuple<double, int, const char*> cases[] = {{1.005, 2, "1.01"}, {-0.5, 0, "-1"}, {2.675, 2, "2.68"},
        {1.00499, 2, "1.00"}, {-0.004, 2, "0.00"}, {0.1 * 3 * 5, 0, "2"}, {12345678901234.56, 2, "12345678901234.56"},
        {1e20, 0, "100000000000000000000"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(unitsText(toUnits(value, decimals), decimals), text) << value;
}

TEST(Number, PlainTextHasFifteenDigitsAndNoExponent) {
    const std::pair<double, const char*> cases[] = {{0.1 + 0.2, "0.3"}, {-1234.5, "-1234.5"}, {1e-7, "0.0000001"},
        {1e18, "1000000000000000000"}, {1.0 / 3, "0.333333333333333"}, {-0.0, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(plainNumber(value), text);
}

TEST(Number, ATotalKeepsEveryCent) {
    Decimal<2> total = 999999999999999.0;
    for (int i = 0; i < 3; ++i) total += 0.01;
    EXPECT_EQ(format(total, "@n10.2"), "999,999,999,999,999.03");
}

TEST(Picture, Formats) {
    const std::tuple<double, const char*, const char*> numbers[] = {{1234.5, "@n10.2", "  1,234.50"},
        {-1234567.891, "@n9.2", "-1,234,567.89"}, {-123, "@n4", "-123"}, {0, "@N-14.2b", "              "},
        {0.004, "@n5.2B", "     "}, {12.5, "@n015.2", "000000000012.50"}, {-42, "@N06", "-00042"}, {7, "@n02", "07"},
        {1234, "@n_6", "  1234"}, {0.12345, "n14.4", "        0.1235"}};
    for (const auto& [value, picture, text] : numbers) EXPECT_EQ(format(value, picture), text) << picture;

    const Date date = Date::of(2026, 3, 1);
    EXPECT_THAT((std::array{format(date, "@d6."), format(date, "@D6"), format(date, "@D10"), format(date, "@D12"),
                    format(Date{}, "@d6.b")}),
        ElementsAre("01.03.2026", "01/03/2026", "2026/03/01", "20260301", "          "));
    const Time time{(13 * 3600 + 5 * 60 + 9) * 100 + 1};
    EXPECT_THAT((std::array{format(time, "@t4."), format(time, "@T6"), format(time, "@T4_B"), format(Time{}, "@T4_B")}),
        ElementsAre("13.05.09", "01:05:09PM", "13 05 09", "        "));
    EXPECT_EQ(format(std::string("Muñoz Díaz"), "@s5"), "Muñoz");
    for (const char* bad : {"", "@", "@x4", "@n", "@d99", "@s4z"}) EXPECT_FALSE(Picture::parse(bad)) << bad;
}

TEST(Picture, ReadsOnlyWhatItCanHold) {
    const Picture amount = "@n9.2", day = "@d6.";
    EXPECT_EQ(amount.read("-1,234,567.5"), -1234567.5);
    EXPECT_EQ(amount.read(" "), 0);
    for (const char* bad : {"12a", "1,5", "1.234,56", "1e5", "--1", ",100", "nan"})
        EXPECT_FALSE(amount.read(bad)) << bad;

    const double leapDay = Date::of(2024, 2, 29).number;
    for (const char* good : {"29.02.2024", "29/2/24", "29022024"}) EXPECT_EQ(day.read(good), leapDay) << good;
    for (const char* bad : {"31.02.2026", "29.02.2025", "1.1", "01.01.202", "01.01.2026x"})
        EXPECT_FALSE(day.read(bad)) << bad;
    EXPECT_EQ(Picture("@D10").read("2024-02-29"), leapDay);
    EXPECT_EQ(Picture("@T6").read("12:00:01AM"), 101);
}

struct Line {
    CString<5> GROUP, CODE;
    int order = 0;
};
using ByGroup = By<&Line::GROUP>;
using ByBoth = By<&Line::GROUP, &Line::CODE>;

TEST(Queue, SortsStablyAndFindsTheFirstEntryAfterEveryChange) {
    Queue<Line> queue;
    queue.add({"b", "1", 1});
    queue.add({"a", "b1", 2});
    EXPECT_EQ(queue.find<ByBoth>("ab", "1"), nullptr);
    queue.add({"b", "2", 3});
    EXPECT_EQ(queue.find<ByBoth>("b", "2")->order, 3);

    queue.sort<ByGroup>();
    queue.addSorted<ByGroup>({"a", "0", 4});
    std::vector<int> orders;
    for (const Line& line : queue) orders.push_back(line.order);
    EXPECT_THAT(orders, ElementsAre(2, 4, 1, 3));
    EXPECT_EQ(queue.find<ByGroup>("b")->order, 1);

    queue.get(2);
    queue.GROUP = "c";
    queue.put();
    EXPECT_EQ(queue.find<ByGroup>("b")->order, 3);
    queue.remove(3);
    EXPECT_EQ(queue.find<ByGroup>("b"), nullptr);
}

TEST(Expression, FollowsItsVariables) {
    CString<5> year = "2026", month = "03";
    Real value = 2.5;
    const Binding bindings[] = {{"loc:ano", year}, {"loc:mes", month}, {"loc:valor", value}};
    const Expression inRange("(LOC:Ano   & loc:mes >= '202603' And NOT upper('d''a ') <> 'D''A') OR loc:valor > 10");
    EXPECT_TRUE(inRange.holds());
    month = "02";
    EXPECT_FALSE(inRange.holds());
    EXPECT_EQ(Expression("1 + loc:valor * -2 & 'x'").text(), "-4x");
    EXPECT_EQ(Expression("1 / 0").text(), "0");
    for (const std::string& bad :
        std::vector<std::string>{"", "loc:ano,loc:mes", "loc:nada", "(1", "'abierto", std::string(100000, '(')})
        EXPECT_FALSE(Expression(bad).valid()) << bad.substr(0, 20);
}

TEST(Files, AReplacementLeavesTheFileAloneUntilCommitted) {
    const TemporaryFolder folder;
    const auto target = folder.path() / "salida.txt";
    writeFile(target, "antes");
    writeFile(Replacement(target).path(), "abandonado");
    EXPECT_EQ(readFile(target), "antes");

    Replacement next(target);
    TextFile file(next.path());
    file.add("después  ");
    file.close();
    next.commit();
    EXPECT_EQ(readFile(target), "después\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_THAT(
        [] { writeFile("/dev/full", "x"); }, testing::ThrowsMessage<FileError>(HasSubstr("el disco está lleno")));
}

TEST(Plugin, EveryFailureBecomesAResultCode) {
    const Plugin throwing(BUILD_FOLDER "\\tests\\plugins\\", "lanza ");
    EXPECT_EQ(throwing.path(), BUILD_FOLDER "/tests/plugins/LANZA.DLL");
    EXPECT_EQ(throwing.call().code, Plugin::Result::Threw);
    EXPECT_THAT(throwing.call().reason, HasSubstr("avería"));
    EXPECT_EQ(throwing.call("otra@F").code, Plugin::Result::NoEntry);

    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "SUB");
    writeFile(folder.path() / "SUB/ROTO.DLL", "no es una biblioteca");
    EXPECT_EQ(Plugin((folder.path() / "SUB/").string(), "roto").call().code, Plugin::Result::NotLoaded);
    EXPECT_FALSE(Plugin((folder.path() / "").string(), "SUB/ROTO").exists());
}

}  // namespace
}  // namespace convenios
