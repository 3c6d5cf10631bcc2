// The PostgreSQL driver.
#include <libpq-fe.h>

#include <charconv>
#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

#include "runtime/number.h"
#include "runtime/text.h"
#include "sql/connection.h"
#include "sql/patience.h"
#include "sql/refusal.h"
#include "sql/session.h"

namespace convenios::sql {
namespace {

constexpr int rowsPerFetch = 2000;
/// How long a workstation whose second connection the server refused reads over its own before it asks again.
constexpr std::chrono::minutes askAgainAfter{1};

using Result = std::unique_ptr<PGresult, decltype([](PGresult* result) { PQclear(result); })>;

bool isNumberType(Oid type) {
    enum : Oid { int8 = 20, int2 = 21, int4 = 23, float4 = 700, float8 = 701, numeric = 1700 };
    return type == int8 || type == int2 || type == int4 || type == float4 || type == float8 || type == numeric;
}

std::string_view rawText(const PGresult* result, int row, int column) {
    return {PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column))};
}

std::string oneLine(std::string_view message) {
    return trim(replaceAll(replaceAll(message, "\n", " "), "\t", ""));
}

/// Every digit, so that a REAL comes back as it went.
std::string exactText(double number) {
    char text[400];
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const std::string& url) : url_(url) {
        // The library's complaints about a malformed address quote it, password and all.
        PQconninfoOption* const options = PQconninfoParse(url.c_str(), nullptr);
        PQconninfoFree(options);
        const auto credentials = url.substr(0, url.find('?'));
        const auto at = credentials.rfind('@');
        if (!options || at != credentials.find('@') ||
            (at != std::string::npos && credentials.find('/', url.find("//") + 2) < at))
            throw DatabaseError("La dirección del servidor está mal escrita");

        const char* const keys[] = {"connect_timeout", "dbname", "client_encoding", nullptr};
        const char* const values[] = {"10", url.c_str(), "UTF8", nullptr};
        server_.reset(PQconnectdbParams(keys, values, 1));
        if (PQstatus(server_.get()) != CONNECTION_OK) {
            const std::string words = oneLine(PQerrorMessage(server_.get()));
            noteServerWords(words);
            throw DatabaseError(
                refusal(words, PQdb(server_.get()), PQuser(server_.get()), PQconnectionNeedsPassword(server_.get())));
        }
        // A server installed without a locale makes such databases. They count bytes and cannot sort names.
        if (const char* encoding = PQparameterStatus(server_.get(), "server_encoding");
            encoding && sameText(encoding, "SQL_ASCII"))
            throw DatabaseError("Su codificación es SQL_ASCII; créela con: createdb -E UTF8 -T template0");
        PQsetNoticeProcessor(
            server_.get(), [](void*, const char*) {}, nullptr);
        // A workstation waits a bounded time for another one, 30 seconds unless the server or PGOPTIONS says otherwise.
        runScript(
            "SET standard_conforming_strings = on; SET datestyle = ISO; SET extra_float_digits = 1; "
            "SELECT set_config('lock_timeout', '" +
            std::to_string(lockPatience.count()) +
            "ms', false) WHERE current_setting('lock_timeout') = '0'; "
            "SET cursor_tuple_fraction = 1; SET jit = off")
            .orThrow();
        // The wait is made of short ones, so that the user is told of it as it goes on.
        patience_ = std::chrono::milliseconds(static_cast<long>(
            toNumber(firstColumn("SELECT setting FROM pg_settings WHERE name = 'lock_timeout'").at(0))));
        if (patience_ > waitStep) runScript("SET lock_timeout = " + std::to_string(waitStep.count())).orThrow();
    }

    Engine engine() const override { return Engine::PostgreSQL; }

    std::string user() override { return firstColumn("SELECT session_user").at(0); }

    void preferSchemaHolding(const std::vector<std::string>& tables) override {
        std::string names;
        for (const std::string& table : tables) names += (names.empty() ? "'" : ", '") + table + "'";
        const std::string holding = " FROM pg_tables WHERE upper(tablename) IN (" + names + ") AND schemaname = ";
        if (tables.empty() || !firstColumn("SELECT 1" + holding + "current_schema() LIMIT 1").empty()) return;
        const std::vector<std::string> found = firstColumn(
            "SELECT s.name FROM unnest(current_schemas(false)) WITH ORDINALITY AS s(name, place) WHERE EXISTS (SELECT 1" +
            holding + "s.name) ORDER BY s.place LIMIT 1");
        if (found.empty()) return;
        const Status status =
            runScript("SELECT set_config('search_path', quote_ident('" + replaceAll(found[0], "'", "''") +
                      "') || ', ' || current_setting('search_path'), false)");
        if (status.failed() || firstColumn("SELECT current_schema()").at(0) != found[0])
            throw DatabaseError("Las tablas de Convenios están en el esquema " + found[0] +
                                ", que este rol no puede usar primero (" + status.driverMessage + ")");
    }

    std::vector<std::string> tableNames() override {
        return firstColumn("SELECT upper(tablename) FROM pg_tables WHERE schemaname = current_schema()");
    }

    Status run(const std::string& statement, std::span<const Cell> parameters, std::vector<CellRow>* rows) override {
        Result result;
        Status status = parameters.empty() ? exchange([&] { send(statement); }, result)
                                           : runPrepared(statement, parameters, result);
        if (status.failed()) return status;
        if (PQresultStatus(result.get()) == PGRES_COMMAND_OK)
            status.changes = static_cast<std::int64_t>(toNumber(PQcmdTuples(result.get())));
        for (int row = 0; rows && row < PQntuples(result.get()); ++row) rows->push_back(cellsOf(result.get(), row));
        return status;
    }

    Status open(const std::string& statement, std::unique_ptr<Cursor>& cursor) override;

    Status runScript(const std::string& script) override {
        return waiting([&] {
            const bool guarded = inTransaction();
            if (guarded) (void)simple("SAVEPOINT guard");
            Status status = simple(script);
            if (guarded) (void)simple(status.failed() ? undoGuard : "RELEASE guard");
            return status;
        });
    }

    Status begin(int depth) override { return simple(depth == 0 ? "BEGIN" : "SAVEPOINT step"); }
    Status commit(int depth) override { return simple(depth == 0 ? "COMMIT" : "RELEASE step"); }
    void rollback(int depth) override { (void)simple(depth == 0 ? "ROLLBACK" : "ROLLBACK TO step; RELEASE step"); }

    std::int64_t lastRowId() override { return std::stoll(firstColumn("SELECT lastval()").at(0)); }

    /// A server that dropped the rows' connection may have dropped this one too: an empty round trip tells. The rows'
    /// connection is given up either way.
    bool broken() override {
        if (!broken_ && reader_ && reader_->broken_) {
            retire(std::move(reader_));
            if (PQresultStatus(Result(PQexec(server_.get(), "")).get()) != PGRES_EMPTY_QUERY) (void)lost();
        }
        return broken_;
    }

    /// Gives the server back this connection and the rows' one; what is still open on them fails from now on.
    void close() override {
        if (reader_) retire(std::move(reader_));
        for (auto& reader : retired_) reader->close();
        if (!broken_) lostReason_ = "el programa cerró la conexión";
        broken_ = true;
        server_.reset();
    }

    void beginMoment() override {
        moment_ = inTransaction() ? nullptr : streamer();
        if (moment_ && moment_->share().failed()) moment_ = nullptr;
    }

    void endMoment() override {
        if (moment_) moment_->unshare();
        moment_ = nullptr;
    }

    Status read(const std::string& statement, std::span<const Cell> parameters, std::vector<CellRow>* rows) override {
        if (moment_ && !inTransaction()) return moment_->run(statement, parameters, rows);
        return run(statement, parameters, rows);
    }

    bool transactionOpen() const override {
        const PGTransactionStatusType state = PQtransactionStatus(server_.get());
        return state == PQTRANS_INTRANS || state == PQTRANS_INERROR || state == PQTRANS_ACTIVE;
    }

    Status fetch(const std::string& cursor, Result& rows) {
        return exchange([&] { send(fetchStatement(cursor)); }, rows);
    }

    /// Ends a cursor, and the transaction of the streamed ones with the last of them.
    void close(const std::string& cursor, bool streamed) {
        (void)run("CLOSE " + cursor, {}, nullptr);
        if (streamed) unshare();
    }

private:
    static constexpr const char* undoGuard = "ROLLBACK TO guard; RELEASE guard";

    static std::string fetchStatement(const std::string& cursor) {
        return "FETCH " + std::to_string(rowsPerFetch) + " FROM " + cursor;
    }

    static CellRow cellsOf(const PGresult* result, int row) {
        CellRow cells(PQnfields(result));
        for (int column = 0; column < std::ssize(cells); ++column) {
            if (PQgetisnull(result, row, column)) continue;
            if (isNumberType(PQftype(result, column)))
                cells[column] = toNumber(rawText(result, row, column));
            else
                cells[column].emplace<std::string>(rawText(result, row, column));
        }
        return cells;
    }

    bool inTransaction() const { return PQtransactionStatus(server_.get()) == PQTRANS_INTRANS; }

    Status statusOf(const PGresult* result) const {
        const ExecStatusType outcome = PQresultStatus(result);
        if (outcome == PGRES_COMMAND_OK || outcome == PGRES_TUPLES_OK || outcome == PGRES_EMPTY_QUERY) return {};
        const char* const state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        const char* const message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        if (!state || !message) return lost();
        const std::string_view code(state);
        if (code == "23505") return {Status::Duplicate, oneLine(message)};
        if (code == "55P03") {
            lockedOut_ = true;
            lockWords_ = oneLine(message);
            return {Status::Rejected, heldByAnother};
        }
        if (code == "53100") return told("El disco del servidor está lleno.", message);
        if (code == "57014")
            return told(
                "El servidor canceló la lectura porque tardaba más de lo que permite a una sentencia.", message);
        return {Status::Rejected, oneLine(message)};
    }

    /// The user reads Spanish alone, and the server's words go to the run log.
    static Status told(const char* text, const char* words) {
        noteServerWords(oneLine(words));
        return {Status::Rejected, text};
    }

    /// A connection that lost its server is given up whole: it may be left half-way through an exchange, and a server
    /// that restarted has forgotten its transactions and its prepared statements anyway.
    Status lost() const {
        // The library's first words on a broken connection tell why; what it says to later calls is only its own
        // refusal of a connection left half-way.
        if (!broken_) lostReason_ = oneLine(PQerrorMessage(server_.get()));
        if (lostReason_.empty()) lostReason_ = "el servidor no respondió";
        if (!broken_) noteServerWords(lostReason_);
        broken_ = true;
        return {Status::Rejected, "Se perdió la conexión con el servidor."};
    }

    Status simple(const std::string& statements) {
        if (broken_) return lost();
        // An exchange that undoes its savepoint here still knows why it failed.
        const bool before = std::exchange(lockedOut_, false);
        Status status = statusOf(Result(PQexec(server_.get(), statements.c_str())).get());
        if (lockedOut_) noteServerWords(lockWords_);
        lockedOut_ = lockedOut_ || before;
        return status;
    }

    std::vector<std::string> firstColumn(const std::string& statement) {
        std::vector<CellRow> rows;
        run(statement, {}, &rows).orThrow();
        std::vector<std::string> texts;
        texts.reserve(rows.size());
        for (const auto& row : rows) texts.push_back(textOf(row[0]));
        return texts;
    }

    void send(const std::string& statement) {
        sent_ += PQsendQueryParams(server_.get(), statement.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    }

    Status exchange(const std::function<void()>& sendAll, Result& last) {
        return waiting([&] { return exchangeOnce(sendAll, last); });
    }

    /// A round trip that another workstation's lock holds up is tried again, the user told of the wait, until the
    /// wait that the server allows has passed. What failed was undone whole, its own savepoint or transaction with it.
    Status waiting(const std::function<Status()>& once) {
        const auto began = std::chrono::steady_clock::now();
        for (bool waited = false;; waited = true) {
            lockedOut_ = false;
            const Status status = once();
            const auto elapsed = std::chrono::steady_clock::now() - began;
            if (!lockedOut_ || broken_ || elapsed >= patience_) {
                if (waited) noteWait(0);
                if (lockedOut_) noteServerWords(lockWords_);
                return status;
            }
            noteWait(std::max(1, static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count())));
        }
    }

    /// One round trip: the statements that `sendAll` queues, inside a transaction under a savepoint that undoes
    /// them if one fails. `last` receives the result of the last of them.
    Status exchangeOnce(const std::function<void()>& sendAll, Result& last) {
        if (broken_) return lost();
        const bool guarded = inTransaction();
        if (PQstatus(server_.get()) != CONNECTION_OK || !PQenterPipelineMode(server_.get())) return lost();
        sent_ = 0;
        if (guarded) send("SAVEPOINT guard");
        sendAll();
        const int wanted = sent_;
        if (guarded) send("RELEASE guard");
        // What could not be sent has no answer to wait for.
        if (!PQpipelineSync(server_.get()) || wanted == 0) return lost();

        Status status;
        for (int number = 1; number <= sent_; ++number) {
            Result result(PQgetResult(server_.get()));
            if (!result || PQstatus(server_.get()) != CONNECTION_OK) return lost();
            if (!status.failed()) status = statusOf(result.get());
            if (broken_) return status;
            PQclear(PQgetResult(server_.get()));  // The null that ends each statement's results.
            if (number == wanted) last = std::move(result);
        }
        // Outside a transaction the statements are committed here, which can still fail. Only the end of the exchange
        // is left to come: the library answering nothing twice means that it never will.
        for (int nothing = 0;;) {
            Result end(PQgetResult(server_.get()));
            if (PQstatus(server_.get()) != CONNECTION_OK || (!end && ++nothing > 1)) return lost();
            if (!end) continue;
            if (PQresultStatus(end.get()) == PGRES_PIPELINE_SYNC) break;
            if (!status.failed()) status = statusOf(end.get());
            if (broken_) return status;
        }
        PQexitPipelineMode(server_.get());
        if (guarded && status.failed()) (void)simple(undoGuard);
        return status;
    }

    Status runPrepared(const std::string& statement, std::span<const Cell> parameters, Result& result) {
        std::string& name = prepared_[statement];
        if (name.empty()) {
            const std::string fresh = "statement" + std::to_string(++names_);
            Status status = exchange(
                [&] { sent_ += PQsendPrepare(server_.get(), fresh.c_str(), statement.c_str(), 0, nullptr); }, result);
            if (status.failed()) return status;
            name = fresh;
        }
        std::vector<std::string> numbers;
        numbers.reserve(parameters.size());
        std::vector<const char*> values;
        for (const Cell& parameter : parameters) {
            if (const auto* number = std::get_if<double>(&parameter))
                values.push_back(numbers.emplace_back(exactText(*number)).c_str());
            else if (const auto* text = std::get_if<std::string>(&parameter))
                values.push_back(text->c_str());
            else
                values.push_back(nullptr);
        }
        return exchange(
            [&] {
                sent_ += PQsendQueryPrepared(
                    server_.get(), name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0);
            },
            result);
    }

    /// Declares the cursor in a transaction of this connection's own, begun with the first such cursor.
    Status stream(const std::string& statement, std::unique_ptr<Cursor>& cursor);
    /// The second connection, made when first needed; none while the server refuses it.
    PostgresConnection* streamer();
    /// The rows' transaction, begun by the first of those who share it and committed by the last.
    Status share();
    void unshare();
    /// A rows' connection that was lost or is no longer used stays, given back to the server, for the rows still
    /// open on it.
    void retire(std::unique_ptr<PostgresConnection> reader) {
        reader->close();
        retired_.push_back(std::move(reader));
    }
    /// A cursor for the statement, with its first rows: one held outlives the transaction, one streamed does not.
    Status declare(const std::string& statement, bool held, std::unique_ptr<Cursor>& cursor);

    std::string url_;
    std::unique_ptr<PGconn, decltype([](PGconn* server) { PQfinish(server); })> server_;
    /// The connection whose cursors stream the rows of what is read outside a transaction, and how many it has open.
    std::unique_ptr<PostgresConnection> reader_;
    std::vector<std::unique_ptr<PostgresConnection>> retired_;
    int streamed_ = 0;
    /// The rows' connection whose transaction a moment holds.
    PostgresConnection* moment_ = nullptr;
    std::optional<std::chrono::steady_clock::time_point> refusedAt_;
    bool toldAlone_ = false;
    std::unordered_map<std::string, std::string> prepared_;
    int names_ = 0;
    int sent_ = 0;
    mutable std::string lostReason_;
    mutable bool broken_ = false;
    /// The last round trip failed for a lock that another session held.
    mutable bool lockedOut_ = false;
    mutable std::string lockWords_;
    std::chrono::milliseconds patience_{0};
};

class PostgresCursor final : public Cursor {
public:
    PostgresCursor(PostgresConnection& connection, std::string name, Result rows, bool streamed)
        : connection_(connection), name_(std::move(name)), rows_(std::move(rows)), streamed_(streamed) {}
    ~PostgresCursor() override { connection_.close(name_, streamed_); }

    bool next() override {
        const int fetched = PQntuples(rows_.get());
        if (++row_ < fetched) return true;
        if (fetched < rowsPerFetch) return false;
        Result more;
        connection_.fetch(name_, more).orThrow();
        rows_ = std::move(more);
        row_ = 0;
        return PQntuples(rows_.get()) > 0;
    }

    int columns() const override { return PQnfields(rows_.get()); }

    std::string_view text(int column) override {
        const std::string_view raw = rawText(rows_.get(), row_, column);
        if (raw.empty() || !isNumberType(PQftype(rows_.get(), column))) return raw;
        return text_ = plainNumber(toNumber(raw));
    }

    double number(int column) override { return toNumber(rawText(rows_.get(), row_, column)); }

    std::string_view name(int column) override { return PQfname(rows_.get(), column); }

private:
    PostgresConnection& connection_;
    std::string name_;
    Result rows_;
    bool streamed_;
    int row_ = -1;
    std::string text_;
};

Status PostgresConnection::open(const std::string& statement, std::unique_ptr<Cursor>& cursor) {
    // Outside a transaction a cursor must outlive the statements that follow, and one held for that has the server
    // build the whole result before the first row comes. The rows stream instead from a second connection, which
    // sees what this one has committed; a transaction's own reads stay on it, to see what it wrote.
    if (!inTransaction() && !broken_)
        if (PostgresConnection* const reader = moment_ ? moment_ : streamer()) return reader->stream(statement, cursor);
    return declare(statement, true, cursor);
}

PostgresConnection* PostgresConnection::streamer() {
    if (reader_ && !reader_->broken_) return reader_.get();
    if (reader_) retire(std::move(reader_));
    // A server that takes no further connection still serves this one; it is asked again a while later.
    const auto now = std::chrono::steady_clock::now();
    if (refusedAt_ && now - *refusedAt_ < askAgainAfter) return nullptr;
    try {
        reader_ = std::make_unique<PostgresConnection>(url_);
        refusedAt_.reset();
    } catch (const DatabaseError& error) {
        if (!refusedAt_.has_value() && !toldAlone_)
            noteServerWords(std::string("Sin una segunda conexión (") + error.what() +
                            "), las filas se leen por la del programa, más despacio.");
        toldAlone_ = true;
        refusedAt_ = now;
    }
    return reader_.get();
}

Status PostgresConnection::share() {
    // Every read of the streamed rows, and of a moment, sees the database as it stood when the first began.
    if (streamed_ == 0)
        if (Status status = simple("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"); status.failed()) return status;
    ++streamed_;
    return {};
}

void PostgresConnection::unshare() {
    if (--streamed_ == 0) (void)simple("COMMIT");
}

Status PostgresConnection::stream(const std::string& statement, std::unique_ptr<Cursor>& cursor) {
    if (Status status = share(); status.failed()) return status;
    Status status = declare(statement, false, cursor);
    if (status.failed()) unshare();
    return status;
}

Status PostgresConnection::declare(const std::string& statement, bool held, std::unique_ptr<Cursor>& cursor) {
    const std::string name = "rows" + std::to_string(++names_);
    Result rows;
    Status status = exchange(
        [&] {
            send("DECLARE " + name + " NO SCROLL CURSOR " + (held ? "WITH HOLD " : "") + "FOR " + statement);
            send(fetchStatement(name));
        },
        rows);
    if (!status.failed()) cursor = std::make_unique<PostgresCursor>(*this, name, std::move(rows), !held);
    return status;
}

}  // namespace

std::unique_ptr<Connection> connectPostgres(const std::string& url) {
    return std::make_unique<PostgresConnection>(url);
}

}  // namespace convenios::sql
