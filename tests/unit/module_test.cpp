/*
 * Checks how the module starts and ends, which terms a classification adds to a query, when the
 * run log is shown, and how each exported window opens, guards its rights and shares out its
 * keyboard letters. The first tests call the code in this process and set the globals GLO and RRU
 * themselves. The window tests write a script of commands, run it in a separate process and
 * examine the transcript it prints. Their list comes from exportedProcedures, so a newly exported
 * window is tested without a change here.
 */
#include <gmock/gmock.h>

#include "data/globals.h"
#include "data/table_managers.h"
#include "shell/classification.h"
#include "shell/exports.h"
#include "shell/module.h"
#include "shell/run_log.h"
#include "suite/libraries.h"
#include "support/database.h"
#include "support/recording_frontend.h"

namespace convenios {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(Module, InitAndKillActOnceAndInOrder) {
    // The module still points to this object when the test is over, so it must not be a local that
    // ends with it.
    static ErrorClass host([](const std::string&, const std::string&) {});
    INIClass* const ownSettings = ModuleSettings;
    INIClass late;
    ZQRB::INIT(&host, nullptr);
    // The module is already started, so this call must change nothing: the errors stay with host,
    // and late is not taken as the settings.
    ZQRB::INIT(nullptr, &late);
    ZQRB::KILL();
    ZQRB::KILL();

    EXPECT_EQ(ModuleErrors, &host);
    EXPECT_EQ(ModuleSettings, ownSettings);
    EXPECT_EQ(relationManagers().size(), 413U);
    EXPECT_EQ(relationManagers().at("ZON").errors, &host);
    // Place 1 is ZQHIN and place 9 OVTU0, for the start and the end alike: the libraries end in
    // the order in which they started, not in reverse.
    int place = 0;
    for (const char* name : {"ZQHIN", "ZQHT", "ZQTARIS", "ZQKE7", "ZD40", "ZQ1RB", "KHD40", "ZQUF", "OVTU0"}) {
        const SuiteLibrary& library = suiteLibrary(name);
        ++place;
        EXPECT_TRUE(library.started == place && library.ended == place && library.errors == &host && !library.settings)
            << name;
    }
}

TEST(Classification, TwoColumnsAreComparedJoinedAndBoundsStayAsTyped) {
    GLO.QCL.free();
    GLO.QCL.add({.CNS = 2, .DESDE = "0101", .HASTA = "0,2", .CAMPO = "EMP.TIPO_NOM,EMP.CLASE_NOM"});
    // The bound EMP.d'a looks like a column but is a value: it keeps its EMP. and has its quote
    // doubled, while the column EMP.Area becomes MLQ.Area. In the same way the comma in "0,2"
    // splits nothing, whereas the one in CAMPO makes two columns.
    GLO.QCL.add({.CNS = 1, .DESDE = "EMP.d'a", .CAMPO = "EMP.Area"});
    GLO.QCL.add({.CNS = 0, .DESDE = "x", .CAMPO = "EMP.DPTO"});
    const auto terms =
        classificationTerms({.column = [](const std::string& text) { return replaceAll(text, "EMP.", "MLQ."); }});
    // The row with CNS 0 leaves neither a condition nor an order.
    EXPECT_EQ(terms.condition(),
        "MLQ.TIPO_NOM||MLQ.CLASE_NOM >= '0101' AND MLQ.TIPO_NOM||MLQ.CLASE_NOM <= '0,2' AND MLQ.Area >= 'EMP.d''a' AND MLQ.Area <= ''");
    EXPECT_EQ(terms.moreOrder(), ",MLQ.TIPO_NOM,MLQ.CLASE_NOM,MLQ.Area");
}

TEST(RunLog, IsShownOnlyWhenItGrewAfterItsHeader) {
    test::RecordingFrontend shell;
    // The header of the log carries the date, so the clock is fixed to make it predictable.
    fixClock(Date::of(2026, 3, 31));
    GLO.USUARIO = "ana";
    GLO.EMPRESA = "Andinos";
    // Nothing was added after the header, so this call shows nothing, and the first entry of
    // shell.seen comes from the later log.
    MostrarBitacora(startRunLog("Para la prueba"));
    EXPECT_EQ(RRU.size(), 0U);

    const auto noted = startRunLog("Para la prueba");
    RRU.add("una\nlínea ");
    // The log is opened both times. A result of 31 brings the message that follows it in
    // shell.seen, and a result of 4 brings none.
    shell.shellResult = 31;
    MostrarBitacora(noted);
    shell.shellResult = 4;
    MostrarBitacora(noted);
    const std::string log = "Para la prueba 31.03.2026\n        El Usuario ana De la Empresa Andinos\nuna línea\n";
    EXPECT_THAT(shell.seen, ElementsAre(log, "No program associated with this file\n" + RRU.name(), log));
}

class EveryWindow : public testing::TestWithParam<std::string> {
protected:
    static std::string replay(const std::string& commands) {
        // The folder may go when this returns, since outputOf has read the whole transcript by
        // then.
        const TemporaryFolder folder;
        writeFile(folder.path() / "script",
            "load fixtures/company.sql\nload fixtures/one_of_each.sql\nset EMP:EMPLEADO E01\n" + commands);
        return test::outputOf(
            TESTS_FOLDER "/run-scenario " BUILD_FOLDER " sqlite " + (folder.path() / "script").string() + " 2>&1");
    }
};

/// The pattern itself refuses a secured control that the window lacks, which shows here as an error message.
TEST_P(EveryWindow, OpensWithItsHelpAndObeysARefusedRight) {
    const std::string& name = GetParam();
    EXPECT_THAT(replay("start " + name + "\nkey Alt+F11\n"),
        AllOf(StartsWith("window"), HasSubstr("window Ayuda de " + name), Not(HasSubstr("message"))));
    // Without rows in KHD_PERMISO the message and the response are the whole transcript, so no
    // window was opened.
    EXPECT_EQ(replay("sql DELETE FROM KHD_PERMISO\nstart " + name + "\nprint GlobalResponse\n"),
        "message [Sin permiso] El usuario admin no tiene permiso para esta opción.\nvalue 2\n");
}

/// What the keyboard reaches of a window as it opens has a letter, or a digit, each of its own, and so has every prompt
/// of a field.
TEST_P(EveryWindow, GivesEachControlALetterOfItsOwn) {
    const std::string transcript = replay("start " + GetParam() + "\nmnemonics\nprompts\n");
    // A row's cells follow "row "; a row of none is "row" alone.
    const auto lineAt = [&](std::size_t at) {
        // The position given is that of the line break before "row". Five further on is the first
        // cell; for a bare "row" the next break comes after four, and the smaller of the two gives
        // an empty text.
        const std::size_t start = std::min(at + 5, transcript.find('\n', at + 1));
        return transcript.substr(start, transcript.find('\n', at + 1) - start);
    };
    const auto row = transcript.find("\nrow ");
    ASSERT_NE(row, std::string::npos) << transcript;
    const std::string line = lineAt(row);
    // Searched without the space behind "row", as a window may have no prompts. The row of letters
    // above must have some.
    const auto promptsRow = transcript.find("\nrow", row + 1);
    ASSERT_NE(promptsRow, std::string::npos) << transcript;
    // Takes out the letter marks and digits such as " (3)", so that "&Nombre (3)" can be compared
    // with a prompt as "Nombre".
    std::string reached = replaceAll(line, "&", "");
    for (char digit = '0'; digit <= '9'; ++digit) reached = replaceAll(reached, std::string(" (") + digit + ")", "");
    for (const std::string& prompt : split(lineAt(promptsRow), '|')) {
        // The last word of a prompt is cut off before the comparison. A prompt of one word has no
        // space to find and is kept whole.
        const std::string shown = trim(prompt), text = shown.substr(0, shown.rfind(' '));
        EXPECT_TRUE(text.empty() || reached.find(text) != std::string::npos)
            << text << " is reached by no letter in " << line;
    }
    std::map<std::string, std::string> owners;
    for (const std::string& item : split(line, '|')) {
        // A doubled & stands for the character itself, so it goes first and the next & found marks
        // the letter.
        const std::string text = replaceAll(trim(item), "&&", "");
        const auto at = text.find('&');
        ASSERT_TRUE(at != std::string::npos && at + 1 < text.size()) << text << " has no letter in " << line;
        std::string letter(1, static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1]))));
        // A letter outside ASCII takes several bytes in UTF-8, and those after the first have the
        // form 10xxxxxx. For ñ, C3 B1, both are taken; by C3 alone it would clash with ó.
        for (auto next = at + 2; next < text.size() && (text[next] & 0xC0) == 0x80; ++next) letter += text[next];
        // When the letter is taken, emplace keeps the earlier owner, which the message then names.
        EXPECT_TRUE(owners.emplace(letter, text).second)
            << text << " shares its letter with " << owners[letter] << " in " << line;
    }
}

std::vector<std::string> windowProcedures() {
    std::vector<std::string> names;
    for (const auto& [key, exported] : exportedProcedures())
        if (exported->kind == Export::Window) names.emplace_back(exported->name);
    return names;
}

// GoogleTest accepts only letters, digits and underscores in these names, so a colon must be
// replaced.
INSTANTIATE_TEST_SUITE_P(Of, EveryWindow, testing::ValuesIn(windowProcedures()),
    [](const auto& name) { return replaceAll(name.param, ":", "_"); });

}  // namespace
}  // namespace convenios
