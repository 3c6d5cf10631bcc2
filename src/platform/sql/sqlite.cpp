// The SQLite driver.
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>

#include "runtime/number.h"
#include "runtime/text.h"
#include "sql/connection.h"
#include "sql/patience.h"
#include "sql/session.h"
#include "sql/sqlite_patience.h"

namespace convenios::sql {
namespace {

/// How long emptying the log waits for another workstation's reads; past that the log waits for a later write.
constexpr std::chrono::milliseconds logPatience{200};
/// How long a log that such reads held up is left before it is tried again.
constexpr std::chrono::seconds logRetry{5};
/// SQLite's own: how many pages the log holds before a transaction's end copies them into the file.
constexpr int pagesBetweenCheckpoints = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* statement) { sqlite3_finalize(statement); })>;

/// The user reads Spanish alone; the engine's own words go to the run log.
const char* toldFor(int code) {
    switch (code & 0xFF) {
        case SQLITE_BUSY: return heldByAnother;
        case SQLITE_FULL: return "El disco está lleno; no se escribió nada.";
        case SQLITE_NOTADB: return "El archivo no es una base de datos.";
        case SQLITE_READONLY:
            return "Este usuario solo puede leer el archivo de la base de datos o su carpeta; pida que le den permiso "
                   "de escribir en ellos. No se escribió nada.";
        case SQLITE_CANTOPEN:
            return "No se pudo abrir el archivo de la base de datos: revise que su carpeta exista y que este usuario "
                   "pueda leer y escribir en ella.";
        default: return nullptr;
    }
}

Status failure(sqlite3* database) {
    const int code = sqlite3_extended_errcode(database);
    const std::string message = sqlite3_errmsg(database);
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) return {Status::Duplicate, message};
    const char* const told = toldFor(code);
    if (!told) return {Status::Rejected, message};
    noteServerWords(message);
    return {Status::Rejected, told};
}

std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, sqlite3_value_bytes(value)) : std::string_view();
}

CellRow currentRow(sqlite3_stmt* statement) {
    CellRow row(sqlite3_column_count(statement));
    for (std::size_t column = 0; column < row.size(); ++column) {
        sqlite3_value* const value = sqlite3_column_value(statement, static_cast<int>(column));
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            row[column] = sqlite3_value_double(value);
        else if (type != SQLITE_NULL)
            row[column].emplace<std::string>(textOf(value));
    }
    return row;
}

class SqliteCursor final : public Cursor {
public:
    SqliteCursor(Statement statement, std::vector<SqliteCursor*>& live, Patience& patience)
        : statement_(std::move(statement)),
          columns_(sqlite3_column_count(statement_.get())),
          live_(live),
          patience_(patience) {
        live_.push_back(this);
    }
    ~SqliteCursor() override { std::erase(live_, this); }

    /// Reads the first row ahead, so that a statement that cannot run fails when it is sent.
    Status start() {
        step();
        return status_;
    }

    bool next() override {
        if (!std::exchange(beforeFirst_, false)) {
            if (statement_)
                step();
            else if (!held_.empty())
                held_.pop_front();
        }
        if (statement_ || !held_.empty()) return true;
        status_.orThrow();
        return false;
    }

    int columns() const override { return columns_; }

    std::string_view text(int column) override {
        if (!statement_) return text_ = sql::textOf(held_.front()[column]);
        sqlite3_value* const value = sqlite3_column_value(statement_.get(), column);
        if (sqlite3_value_type(value) == SQLITE_FLOAT) return text_ = plainNumber(sqlite3_value_double(value));
        return textOf(value);
    }

    double number(int column) override {
        return statement_ ? sqlite3_column_double(statement_.get(), column) : numberOf(held_.front()[column]);
    }

    std::string_view name(int column) override {
        return statement_ ? sqlite3_column_name(statement_.get(), column) : names_.at(column);
    }

    /// Takes the remaining rows into memory. A running query would otherwise see its own connection's writes.
    void hold() {
        for (int column = 0; statement_ && names_.empty() && column < columns_; ++column)
            names_.emplace_back(sqlite3_column_name(statement_.get(), column));
        for (; statement_; step()) held_.push_back(currentRow(statement_.get()));
    }

private:
    void step() {
        const int result = sqlite3_step(statement_.get());
        patience_.over();
        if (result == SQLITE_ROW) return;
        if (result != SQLITE_DONE) status_ = failure(sqlite3_db_handle(statement_.get()));
        statement_.reset();
    }

    Statement statement_;
    int columns_;
    std::vector<SqliteCursor*>& live_;
    Patience& patience_;
    std::deque<CellRow> held_;
    std::vector<std::string> names_;
    Status status_;
    std::string text_;
    bool beforeFirst_ = true;
};

class SqliteConnection final : public Connection {
public:
    ~SqliteConnection() override {
        // The log at the path may be another file's by now; this connection left nothing in it to save.
        if (database_ && moved()) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    explicit SqliteConnection(const std::string& file) : file_(file) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open_v2(
            file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        database_.reset(database);
        if (result != SQLITE_OK) throw DatabaseError(failure(database).driverMessage);
        // Opened for reading alone, it would take each write only to refuse it.
        if (sqlite3_db_readonly(database, "main") == 1)
            throw DatabaseError("Este usuario solo puede leer el archivo de la base de datos " + file +
                                "; pida que le den permiso de escribir en él y en su carpeta.");
        sqlite3_busy_handler(database, Patience::wait, &patience_);
        sqlite3_wal_hook(database, logWritten, this);
        sqlite3_create_collation(
            database, "spanish", SQLITE_UTF8, nullptr, [](void*, int aSize, const void* a, int bSize, const void* b) {
                return compareSpanish({static_cast<const char*>(a), std::size_t(aSize)},
                    {static_cast<const char*>(b), std::size_t(bSize)});
            });
        const Status status = runScript("PRAGMA synchronous = FULL; PRAGMA cache_size = -32768");
        if (status.failed()) throw DatabaseError(status.driverMessage);
    }

    Engine engine() const override { return Engine::SQLite; }

    std::string user() override {
        const passwd* const account = getpwuid(geteuid());
        return account ? account->pw_name : std::to_string(geteuid());
    }

    std::vector<std::string> tableNames() override {
        std::vector<CellRow> rows;
        run("SELECT name FROM sqlite_master WHERE type = 'table'", {}, &rows).orThrow();
        std::vector<std::string> names;
        names.reserve(rows.size());
        for (const auto& row : rows) names.push_back(upper(sql::textOf(row[0])));
        return names;
    }

    void adopt() override { runScript("PRAGMA journal_mode = WAL").orThrow(); }

    Status run(const std::string& text, std::span<const Cell> parameters, std::vector<CellRow>* rows) override {
        if (transactionLost()) return lostTransaction();
        if (auto patience = patiencePragma(text, rows)) return *patience;
        Statement once;
        Statement& statement = parameters.empty() ? once : prepared_[text];
        if (!statement)
            if (Status status = prepare(text, statement); status.failed()) return status;
        bind(statement.get(), parameters);
        return runToEnd(statement.get(), rows);
    }

    /// A moment is a read transaction of a second connection, which this one's writes leave as it was.
    void beginMoment() override {
        if (inTransaction_) return;
        // The file at the path would be another than the one this connection writes.
        if (!reader_ && moved()) throw DatabaseError(movedFile().describe());
        if (!reader_) reader_ = std::make_unique<SqliteConnection>(file_);
        // A deferred transaction begins to read with its first statement.
        reader_->runScript("BEGIN; SELECT COUNT(*) FROM sqlite_schema").orThrow();
        moment_ = true;
    }

    void endMoment() override {
        if (!std::exchange(moment_, false)) return;
        reader_->holdCursors();
        (void)reader_->runScript("COMMIT");
        // The moment may have kept another workstation from emptying the log.
        emptyLog();
    }

    void awaitingUser() override {
        // Each event that the user makes is awaited anew; another workstation's long read is not waited for at each.
        if (logLeft_ && sqlite3_get_autocommit(database_.get()) != 0 &&
            std::chrono::steady_clock::now() - triedAt_ >= logRetry)
            emptyLog();
    }

    Status read(const std::string& text, std::span<const Cell> parameters, std::vector<CellRow>* rows) override {
        return atMoment() ? reader_->run(text, parameters, rows) : run(text, parameters, rows);
    }

    Status open(const std::string& text, std::unique_ptr<Cursor>& cursor) override {
        if (atMoment()) return reader_->open(text, cursor);
        Statement statement;
        if (Status status = prepare(text, statement); status.failed()) return status;
        auto opened = std::make_unique<SqliteCursor>(std::move(statement), cursors_, patience_);
        Status status = opened->start();
        if (!status.failed()) cursor = std::move(opened);
        return status;
    }

    Status runScript(const std::string& script) override {
        if (transactionLost()) return lostTransaction();
        if (auto patience = patiencePragma(script, nullptr)) return *patience;
        holdCursors();
        const int result = sqlite3_exec(database_.get(), script.c_str(), nullptr, nullptr, nullptr);
        patience_.over();
        return result == SQLITE_OK ? Status{} : failure(database_.get());
    }

    Status begin(int depth) override {
        if (depth == 0 && moved()) return movedFile();
        Status status = control(depth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT step");
        if (!status.failed()) inTransaction_ = true;
        return status;
    }

    Status commit(int depth) override {
        if (depth == 0 && moved()) {
            rollback(depth);
            return movedFile();
        }
        Status status = control(depth == 0 ? "COMMIT" : "RELEASE step");
        if (depth == 0 && !status.failed()) inTransaction_ = false;
        return status;
    }

    void rollback(int depth) override {
        (void)control(depth == 0 ? "ROLLBACK" : "ROLLBACK TO step");
        if (depth == 0)
            inTransaction_ = false;
        else
            (void)control("RELEASE step");
    }

    std::int64_t lastRowId() override { return sqlite3_last_insert_rowid(database_.get()); }

    bool transactionOpen() const override { return sqlite3_get_autocommit(database_.get()) == 0; }

private:
    /// Whether the file at the database's path is no longer the one opened: deleted, or replaced by another, such as
    /// an older copy. What is written then would go where nobody finds it, or its log would spoil the other file.
    bool moved() const {
        int moved = 0;
        return sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
    }
    /// What this connection wrote before its clerk last waited is in its file already (see `emptyLog`), and the log
    /// at the path may be another file's by now: it is left alone.
    Status movedFile() const {
        return {Status::Rejected, "El archivo de la base de datos " + file_ +
                                      " se borró o se cambió por otro mientras el programa lo tenía abierto. Cierre "
                                      "el programa y vuelva a abrirlo con el archivo correcto"};
    }

    bool atMoment() const { return moment_ && sqlite3_get_autocommit(database_.get()) != 0; }

    /// A full disk can make SQLite undo the whole transaction; what follows must not then be written on its own.
    bool transactionLost() const { return inTransaction_ && sqlite3_get_autocommit(database_.get()) != 0; }
    static Status lostTransaction() { return {Status::Rejected, "La transacción se deshizo por un error anterior"}; }

    Status control(const std::string& text) {
        if (transactionLost()) return lostTransaction();
        Statement& statement = prepared_[text];
        if (!statement)
            if (Status status = prepare(text, statement); status.failed()) return status;
        holdCursors();
        return runToEnd(statement.get(), nullptr);
    }

    Status prepare(const std::string& text, Statement& statement) {
        sqlite3_stmt* prepared = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(database_.get(), text.c_str(), static_cast<int>(text.size() + 1), &prepared, &tail) !=
            SQLITE_OK)
            return failure(database_.get());
        statement.reset(prepared);
        if (prepared && text.find_first_not_of(" \t\r\n;", tail - text.c_str()) == std::string::npos) return {};
        statement.reset();
        return {Status::Rejected, "Se esperaba una sola sentencia"};
    }

    static void bind(sqlite3_stmt* statement, std::span<const Cell> parameters) {
        int number = 0;
        for (const Cell& parameter : parameters) {
            if (const auto* text = std::get_if<std::string>(&parameter))
                sqlite3_bind_text(statement, ++number, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
            else if (const auto* real = std::get_if<double>(&parameter))
                sqlite3_bind_double(statement, ++number, *real);
            else
                sqlite3_bind_null(statement, ++number);
        }
    }

    Status runToEnd(sqlite3_stmt* statement, std::vector<CellRow>* rows) {
        const bool writes = sqlite3_stmt_readonly(statement) == 0;
        // A write of its own is a transaction too; one inside a transaction is checked when that begins and commits.
        if (writes && !inTransaction_ && sqlite3_get_autocommit(database_.get()) != 0 && moved()) return movedFile();
        if (writes) holdCursors();
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            if (rows) rows->push_back(currentRow(statement));
        patience_.over();
        Status status = result == SQLITE_DONE ? Status{.changes = writes ? sqlite3_changes64(database_.get()) : 0}
                                              : failure(database_.get());
        sqlite3_reset(statement);
        return status;
    }

    void holdCursors() {
        for (SqliteCursor* cursor : cursors_) cursor->hold();
    }

    /// After each transaction that wrote, its pages go from the log into the file now and then, as SQLite itself
    /// would have them go, and the log is left to be emptied once the program waits for its clerk.
    static int logWritten(void* self, sqlite3* database, const char*, int pages) {
        static_cast<SqliteConnection*>(self)->logLeft_ = true;
        if (pages >= pagesBetweenCheckpoints)
            (void)sqlite3_wal_checkpoint_v2(database, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }

    /// The log goes into the file and is emptied, so that a program waiting for its clerk leaves no log that a file
    /// restored, replaced or deleted at the path would take for its own. Another workstation's report may hold that
    /// up; the log is then emptied as the report ends (see `endMoment`). Once the file has moved, the log at the path
    /// may be another file's, and is left alone.
    void emptyLog() {
        if (moved()) return;
        const auto usual = std::exchange(patience_.allowed, logPatience);
        const int result =
            sqlite3_wal_checkpoint_v2(database_.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        patience_.allowed = usual;
        patience_.over();
        // Only a log that was held up waits before it is tried again.
        logLeft_ = result != SQLITE_OK;
        triedAt_ = logLeft_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    }

    /// The wait that `PRAGMA busy_timeout` sets or reads is this driver's own, which tells the user as it goes on.
    std::optional<Status> patiencePragma(std::string_view text, std::vector<CellRow>* rows) {
        constexpr std::string_view pragma = "PRAGMA busy_timeout";
        const auto start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
        if (!sameText(text.substr(start, pragma.size()), pragma)) return std::nullopt;
        if (const auto equals = text.find('='); equals != std::string_view::npos)
            patience_.allowed = std::chrono::milliseconds(static_cast<long>(toNumber(trim(text.substr(equals + 1)))));
        else if (rows)
            rows->push_back({static_cast<double>(patience_.allowed.count())});
        return Status{};
    }

    /// Before the database, which calls on it until it is closed.
    Patience patience_;
    std::unique_ptr<sqlite3, decltype([](sqlite3* database) { sqlite3_close_v2(database); })> database_;
    std::unordered_map<std::string, Statement> prepared_;
    std::vector<SqliteCursor*> cursors_;
    std::string file_;
    bool inTransaction_ = false;
    /// Written since the log was last emptied, and when that was last tried.
    bool logLeft_ = false;
    std::chrono::steady_clock::time_point triedAt_;
    /// The connection whose read transaction holds a moment, made for the first one.
    std::unique_ptr<SqliteConnection> reader_;
    bool moment_ = false;
};

}  // namespace

std::unique_ptr<Connection> connectSqlite(const std::string& file) {
    // Once one savepoint outgrows this room, every later one of its transaction goes through a file. The usual 64 KB
    // are outgrown by a single row that splits pages of several indexes. The room is spilled in one write, and from
    // 128 KB on SQLite takes such a write for a full disk.
    // Nothing reads SQLite's memory statistics, which take a lock at each allocation, some thousands a report row.
    [[maybe_unused]] static const int configured =
        sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 124 * 1024) | sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return std::make_unique<SqliteConnection>(file);
}

}  // namespace convenios::sql
