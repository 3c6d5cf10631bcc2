// convenios-replay, the test driver: works the module's real windows from a script. See docs/scenarios.md.
#include <QApplication>
#include <iostream>

#include "data/database.h"
#include "data/globals.h"
#include "driver.h"
#include "runtime/files.h"
#include "shell/module.h"
#include "sql/connection.h"
#include "sql/session.h"
#include "support/gui_leak_check.h"

using namespace convenios;

int main(int count, char** values) {
    std::map<std::string, std::string> options = {
        {"--db", ""}, {"--user", "admin"}, {"--plugins", samplePluginFolder()}};
    int next = 1;
    for (; next + 1 < count && options.contains(values[next]); next += 2) options[values[next]] = values[next + 1];
    // Exactly one argument, the script, must remain after the option pairs. With "--db a.db s.txt"
    // count is 4 and next stops at 3, which fits; an unknown option stops the loop early and leads
    // here.
    if (next != count - 1 || options["--db"].empty()) {
        std::cerr << "Usage: convenios-replay --db FILE|URL [--user NAME] [--plugins DIR] SCRIPT\n";
        return 2;
    }
    const std::string script = values[next];
    // Comes after the options and the script's name were copied, so changes to the arguments do
    // not reach them.
    std::for_each(values + 1, values + count, sql::hidePassword);

    // Must precede the QApplication, which picks its platform when constructed. A value already
    // set wins, so a run can be watched on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns of every feature that it lacks.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
    // Leaves Qt only the program's name, so it does not interpret the driver's own arguments.
    count = 1;
    const QApplication application(count, values);
    desktop::configureApplication();
    // Flushes after each output, so the transcript is not lost in a crash.
    std::cout << std::unitbuf;
    try {
        const std::string user = openDatabase(options["--db"], options["--user"]);
        // As the program does: this thread connects again only for the script's own statements.
        sql::closeSession();
        // Appending an empty part gives the path its closing separator.
        GLO.PATHDLL = (toPath(options["--plugins"]) / "").string();
        ZQRB::INIT(nullptr, nullptr);
        // The Driver is a temporary: its destructor has finished before KILL() runs.
        replay::Driver(user).run(replay::readScript(script));
        ZQRB::KILL();
        return afterLeakCheck(EXIT_SUCCESS);
    } catch (const replay::Failure& failure) {
        // Caught first, as Failure is itself a std::exception.
        std::cerr << script << ':' << failure.line << ": " << failure.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "convenios-replay: " << error.what() << '\n';
    }
    return afterLeakCheck(EXIT_FAILURE);
}
