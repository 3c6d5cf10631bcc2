// The desktop program that hosts the module.
#include <QApplication>
#include <iostream>

#include "data/database.h"
#include "data/globals.h"
#include "demonstration.h"
#include "menu_window.h"
#include "runtime/files.h"
#include "shell/module.h"
#include "sql/session.h"
#include "suite/rights.h"

namespace convenios {
namespace {

constexpr const char* usage = R"(Uso: convenios [--db ARCHIVO|postgresql://…] [--plugins CARPETA] [PROCEDIMIENTO]

Liquida, cierra y factura los convenios.

  --db        base de datos; una vacía recibe sus tablas. Sin ella se usa la empresa de demostración
  --plugins   carpeta de los módulos de política, cierre y formato; por omisión, la de los ejemplos
  --help      muestra esta ayuda
  --version   muestra la versión

Con un PROCEDIMIENTO, como Wqrb:LiqCNV, lo abre en lugar del menú.
)";

// Without a database the demonstration one is used; a null procedure means that the menu is shown.
struct Options {
    std::optional<std::string> database;
    std::string plugins = samplePluginFolder();
    const Export* procedure = nullptr;
};

// Options and the procedure may come in any order. A repeated option replaces its earlier value,
// but a second procedure is refused.
Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--db" || *argument == "--plugins") {
            const std::string& name = *argument;
            // The test itself steps on to the value, and the loop then steps past it. An empty
            // value counts as missing.
            if (++argument == arguments.end() || argument->empty())
                throw std::invalid_argument("Falta el valor de " + name);
            (name == "--db" ? options.database.emplace() : options.plugins) = *argument;
        } else if (options.procedure || !(options.procedure = findExport(*argument))) {
            // An unknown option, an unknown procedure and a second procedure all end here. The
            // word may be a database address given without --db, hence the removal of a password
            // before it is shown.
            throw std::invalid_argument(
                "No se entiende «" + sql::withoutPassword(*argument) + "». Vea convenios --help");
        }
    }
    return options;
}

bool hasDisplay() {
    // One non-empty variable is enough. QT_QPA_PLATFORM counts because it can choose a platform
    // that needs no display, such as offscreen.
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
        [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Qt would abort, with several lines of its own, on a display that does not answer.
void endIfDisplayFails(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Lesser messages are dropped while this handler is installed.
    if (type != QtFatalMsg) return;
    std::cerr << "convenios: No se pudo abrir la pantalla\n";
    // Qt aborts once a handler returns from a fatal message, so the process has to end here; _Exit
    // runs no destructors.
    std::_Exit(EXIT_FAILURE);
}

int runProgram(const Options& options, char* programName) {
    const std::string address = options.database ? *options.database : demonstrationDatabase();
    const std::string user = openDatabase(address);
    signIn(user);
    sql::closeSession();
    // Joining an empty path leaves a separator at the end: "/opt/x" becomes "/opt/x/".
    GLO.PATHDLL = (toPath(options.plugins) / "").string();

    if (!hasDisplay())
        throw std::runtime_error("No hay una pantalla en la que abrir las ventanas (DISPLAY no está definida)");
    // QApplication keeps a reference to this count, so the variable must outlive it. A count of
    // one keeps the program's own options from Qt.
    int argumentCount = 1;
    qInstallMessageHandler(endIfDisplayFails);
    QApplication application(argumentCount, &programName);
    // The handler serves only the construction above; from here on Qt's default handling is back.
    qInstallMessageHandler(nullptr);
    desktop::configureApplication();

    ZQRB::INIT(nullptr, nullptr);
    MenuWindow menu(user, options.database ? sql::withoutPassword(address) : "demostración");
    if (options.procedure) {
        // The menu stays hidden here, so closing a procedure's last window must not end the
        // program; quitting is left to the callback given to start.
        QApplication::setQuitOnLastWindowClosed(false);
        menu.start(*options.procedure, nullptr, QApplication::quit);
    } else {
        menu.show();
    }
    const int result = QApplication::exec();
    ZQRB::KILL();
    return result;
}

}  // namespace
}  // namespace convenios

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    // Runs after the copy above, since it works on the original arguments and the connection still
    // needs the full address.
    std::for_each(values + 1, values + count, convenios::sql::hidePassword);
    const bool help = std::ranges::count(arguments, "--help") > 0;
    // Decided before the options are read, so both work even beside arguments that readOptions
    // would refuse. With both given, help wins.
    if (help || std::ranges::count(arguments, "--version") > 0) {
        std::cout << (help ? convenios::usage : "convenios " CONVENIOS_VERSION "\n");
        return EXIT_SUCCESS;
    }
    try {
        return convenios::runProgram(convenios::readOptions(arguments), values[0]);
    } catch (const std::exception& error) {
        std::cerr << "convenios: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
