// What a database engine's driver offers.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sql/status.h"

namespace convenios::sql {

enum class Engine { SQLite, PostgreSQL };

/// A parameter or a result column: NULL, a text or a number. Dates travel as ISO text.
using Cell = std::variant<std::monostate, std::string, double>;
using CellRow = std::vector<Cell>;

/// NULL reads as empty, or as 0.
std::string textOf(const Cell& cell);
double numberOf(const Cell& cell);

/// The rows of a statement, as they stood when it was sent.
class Cursor {
public:
    virtual ~Cursor() = default;

    /// Throws DatabaseError when the next row cannot be read.
    virtual bool next() = 0;
    virtual int columns() const = 0;
    /// Valid until the next call on this cursor. Numbers come in their plain form.
    virtual std::string_view text(int column) = 0;
    virtual double number(int column) = 0;
    /// The column's name, in the letter case that the engine gives it.
    virtual std::string_view name(int column) = 0;
};

/// Belongs to one thread. A rejected statement never spoils the transaction around it.
class Connection {
public:
    virtual ~Connection() = default;

    virtual Engine engine() const = 0;
    /// The authenticated role, or the operating-system account where the engine has none.
    virtual std::string user() = 0;
    virtual std::vector<std::string> tableNames() = 0;
    /// Where the engine has schemas: when the current one holds none of these tables and a later one on the search
    /// path does, that one comes first. Throws DatabaseError naming it when it cannot.
    virtual void preferSchemaHolding(const std::vector<std::string>& tables) { (void)tables; }
    /// Called once the database is known to be ours; before that, nothing in it is changed.
    virtual void adopt() {}
    /// Whether the engine has a transaction open on this connection, whatever began or ended it.
    virtual bool transactionOpen() const = 0;
    /// Whether the server dropped the connection: every call fails at once, and the next use needs a new one.
    virtual bool broken() { return false; }
    /// Called as its thread begins to wait for the user, outside a transaction.
    virtual void awaitingUser() {}
    /// Gives the connection back to the server; every later call fails.
    virtual void close() {}

    /// Between these two, what `read` and `open` read outside a transaction sees the database as it stood at one
    /// moment, where the engine can keep one beside this connection's own transactions.
    virtual void beginMoment() {}
    virtual void endMoment() {}
    /// Runs a statement that only reads: at the moment, while one is held.
    virtual Status read(const std::string& statement, std::span<const Cell> parameters, std::vector<CellRow>* rows) {
        return run(statement, parameters, rows);
    }

    /// Runs one statement with the parameters $1, $2…, keeping it prepared when it has any. Its rows go to `rows`.
    virtual Status run(
        const std::string& statement, std::span<const Cell> parameters = {}, std::vector<CellRow>* rows = nullptr) = 0;
    /// Starts one query whose rows stream. Other statements may run while it is open.
    virtual Status open(const std::string& statement, std::unique_ptr<Cursor>& cursor) = 0;
    /// Runs any number of statements.
    virtual Status runScript(const std::string& script) = 0;

    /// Depth 0 is the transaction itself; each further depth is a savepoint.
    virtual Status begin(int depth) = 0;
    virtual Status commit(int depth) = 0;
    virtual void rollback(int depth) = 0;

    /// The surrogate key of the row that this connection inserted last.
    virtual std::int64_t lastRowId() = 0;
};

/// Both throw DatabaseError when the database cannot be reached.
std::unique_ptr<Connection> connectSqlite(const std::string& file);
std::unique_ptr<Connection> connectPostgres(const std::string& url);

bool isPostgresUrl(std::string_view address);
/// The address as it may be shown: without a password.
std::string withoutPassword(std::string_view address);
/// Overwrites, in place, the password that a postgresql:// argument carries, so that the process list does not show
/// it. The connection must already have been given a copy.
void hidePassword(char* argument);

}  // namespace convenios::sql
