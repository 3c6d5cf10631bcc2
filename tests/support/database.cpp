/*
 * Gives a test its own database, a file in a temporary folder for SQLite or a newly created one on
 * the PostgreSQL server, and signs the test in on it. Scripts and queries then go through the
 * current session, which is closed before the database is dropped.
 */
#include "support/database.h"

#include <unistd.h>

#include "data/database.h"
#include "sql/table.h"
#include "suite/rights.h"

namespace convenios::test {
namespace {

std::string postgresAddress(const std::string& name) {
    const char* const socket = std::getenv("CONVENIOS_TEST_PG");
    if (!socket) throw std::runtime_error("No PostgreSQL server; run this through ./test or tools/with-postgres");
    return "postgresql://admin@/" + name + "?host=" + socket;
}

}  // namespace

EmptyDatabase::EmptyDatabase(sql::Engine engine) : address_(folder_.path() / "test.db") {
    if (engine == sql::Engine::SQLite) return;
    static int made = 0;
    // The process number keeps apart test programs that share a server, and the counter the
    // databases of one program: process 812 makes unit_812_1, then unit_812_2.
    name_ = "unit_" + std::to_string(getpid()) + "_" + std::to_string(++made);
    sql::connectPostgres(postgresAddress("postgres"))
        ->runScript("CREATE DATABASE " + name_ + " STRATEGY FILE_COPY")
        .orThrow();
    address_ = postgresAddress(name_);
}

EmptyDatabase::~EmptyDatabase() {
    sql::closeSession();
    // Only PostgreSQL sets a name; an SQLite file goes with its folder.
    if (!name_.empty())
        (void)sql::connectPostgres(postgresAddress("postgres"))->runScript("DROP DATABASE " + name_ + " WITH (FORCE)");
}

OnBothEngines::OnBothEngines() {
    signIn(openDatabase(database.address(), "admin"));
}

void OnBothEngines::run(const std::string& script) {
    sql::session().connection().runScript(script).orThrow();
}

std::vector<std::string> OnBothEngines::rowsOf(const std::string& query) {
    std::vector<std::string> lines;
    for (Rows rows = Rows(query).orThrow(); rows.next();) {
        std::string& line = lines.emplace_back();
        for (int column = 0; column < rows.columns(); ++column) line += (column > 0 ? "|" : "") + rows.text(column);
    }
    return lines;
}

std::string outputOf(const std::string& command) {
    std::FILE* const pipe = popen(command.c_str(), "r");
    std::string text;
    // The byte stays an int until it is compared, so that 0xFF is not taken for EOF.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) text += static_cast<char>(byte);
    EXPECT_EQ(pclose(pipe), 0) << command << '\n' << text;
    return text;
}

}  // namespace convenios::test
