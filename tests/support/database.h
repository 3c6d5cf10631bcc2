// A fresh database for each test, on either engine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/files.h"
#include "sql/connection.h"

namespace convenios::test {

/// An empty database, removed with this object. PostgreSQL needs the server that ./test starts.
class EmptyDatabase {
public:
    explicit EmptyDatabase(sql::Engine engine);
    ~EmptyDatabase();
    EmptyDatabase(const EmptyDatabase&) = delete;
    EmptyDatabase& operator=(const EmptyDatabase&) = delete;

    const std::string& address() const { return address_; }

private:
    TemporaryFolder folder_;
    std::string name_, address_;
};

/// Runs each test on both engines, signed in as "admin" on a database that has just received its schema.
class OnBothEngines : public testing::TestWithParam<sql::Engine> {
protected:
    OnBothEngines();

    static void run(const std::string& script);
    /// Each row with its columns joined by "|".
    static std::vector<std::string> rowsOf(const std::string& query);

    EmptyDatabase database{GetParam()};
};

#define RUN_ON_BOTH_ENGINES(Suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values(sql::Engine::SQLite, sql::Engine::PostgreSQL), \
        [](const auto& engine) { return engine.param == sql::Engine::SQLite ? "SQLite" : "PostgreSQL"; })

/// The output of a shell command, which must succeed.
std::string outputOf(const std::string& command);

}  // namespace convenios::test
