#include "sql/session.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "sql/dialect.h"

namespace convenios {
namespace sql {
namespace {

/// Bounds the memory of a ReadCache whatever the size of the run.
constexpr std::size_t mostRememberedReads = 60000;

std::string databaseAddress;
const Schema* databaseSchema = nullptr;
std::function<Status(std::string_view)> operationHook;
std::function<void(int)> waitNotice;
std::function<void(const std::string&)> serverWordsSink;

thread_local Session threadSession;

}  // namespace

void useDatabase(std::string address, const Schema& schema) {
    closeSession();
    databaseAddress = std::move(address);
    databaseSchema = &schema;
}

void setOperationHook(std::function<Status(std::string_view)> hook) {
    operationHook = std::move(hook);
}

void setWaitNotice(std::function<void(int seconds)> notice) {
    waitNotice = std::move(notice);
}

void noteWait(int seconds) {
    if (waitNotice) waitNotice(seconds);
}

void setServerWordsSink(std::function<void(const std::string& words)> sink) {
    serverWordsSink = std::move(sink);
}

void noteServerWords(const std::string& words) {
    if (serverWordsSink && !words.empty()) serverWordsSink(words);
}

namespace {

std::unique_ptr<Connection> connect() {
    if (!databaseSchema) throw DatabaseError("No se ha abierto ninguna base de datos");
    std::unique_ptr<Connection> connection =
        isPostgresUrl(databaseAddress) ? connectPostgres(databaseAddress) : connectSqlite(databaseAddress);
    // A role with a schema of its own name would otherwise see an empty database before the one that holds them.
    std::vector<std::string> tables;
    for (const TableDefinition* table : *databaseSchema)
        if (table->stored()) tables.emplace_back(table->name);
    connection->preferSchemaHolding(tables);
    return connection;
}

}  // namespace

Session& session() {
    Session& current = threadSession;
    if (!current.connection_) {
        current.connection_ = connect();
        current.schema_ = databaseSchema;
    }
    return current;
}

Status Session::reconnect() {
    if (depth_ > 0 || !connection_->broken()) return {};
    try {
        // The server keeps a connection that it did not drop itself until it is given back.
        connection_->close();
        std::unique_ptr<Connection> fresh = connect();
        broken_.push_back(std::exchange(connection_, std::move(fresh)));
        if (moments_ > 0) connection_->beginMoment();
        forget();
        return {};
    } catch (const DatabaseError& error) {
        return {Status::Rejected, error.what()};
    }
}

void awaitingUser() {
    if (threadSession.connection_ && threadSession.depth_ == 0) threadSession.connection_->awaitingUser();
}

void closeSession() {
    threadSession = Session();
}

bool transactionOpen() {
    return threadSession.inTransaction();
}

namespace {

bool onServer() {
    return session().connection().engine() == Engine::PostgreSQL;
}

/// The sequence that keeps a counter on the server: "MLC CNS" is convenios_mlc_cns.
std::string sequenceOf(std::string_view counter) {
    std::string name = "convenios_";
    for (const char c : counter) name += std::isalnum(static_cast<unsigned char>(c)) ? std::tolower(c) : '_';
    return name;
}

/// Whether the counter's sequence is there for this user to read and move on.
bool sequenceUsable(const std::string& sequence) {
    const Cell name[] = {sequence};
    const auto rows = session().selectNow(
        "SELECT CASE WHEN to_regclass($1) IS NULL THEN 0 WHEN has_sequence_privilege($1, 'SELECT')"
        " AND has_sequence_privilege($1, 'UPDATE') THEN 1 ELSE 0 END",
        name);
    return numberOf(rows->front().front()) == 1;
}

/// The first column of the first row, for what only helps: it goes to the server straight, and a refusal is
/// nothing.
std::string askAside(const std::string& statement) {
    std::vector<CellRow> rows;
    const Status status = session().connection().run(statement, {}, &rows);
    return status.failed() || rows.empty() || rows.front().empty() ? "" : textOf(rows.front().front());
}

/// Holds a name on the server for as long as it lives, across transactions; a lost session lets it go. Taking and
/// leaving it go straight to the server, whatever befell the work meanwhile: a lock left held would hold every other
/// taker. Throws DatabaseError when the name stays held too long.
class SessionLock {
public:
    explicit SessionLock(std::string name) : name_{std::move(name)} {
        session().connection().run("SELECT pg_advisory_lock(hashtextextended($1, 1))", name_).orThrow();
    }
    ~SessionLock() {
        static_cast<void>(session().connection().run("SELECT pg_advisory_unlock(hashtextextended($1, 1))", name_));
    }
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

private:
    Cell name_[1];
};

}  // namespace

void prepareCounter(std::string_view counter) {
    if (!onServer()) return;
    const std::string sequence = sequenceOf(counter);
    // Another workstation may make it meanwhile, and a user without the right to make it works without it.
    if (askAside("SELECT to_regclass('" + sequence + "')::text").empty())
        static_cast<void>(session().connection().runScript("CREATE SEQUENCE IF NOT EXISTS " + sequence));
}

void freshenStatistics() {
    if (!onServer() || transactionOpen()) return;
    // What the server's own cleaner would analyze soon, among tables of some size.
    constexpr char stale[] =
        "SELECT string_agg(quote_ident(c.relname), ', ') FROM pg_class c"
        " JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = current_schema()"
        " LEFT JOIN pg_stat_user_tables s ON s.relid = c.oid"
        " WHERE c.relkind = 'r' AND pg_relation_size(c.oid) > 65536"
        " AND (c.reltuples < 0 OR s.n_mod_since_analyze > 50 + 0.1 * c.reltuples)";
    if (askAside(stale).empty()) return;
    try {
        // Two workstations that find the same tables analyze them once.
        const SessionLock analyzing("ANALYZE");
        if (const std::string tables = askAside(stale); !tables.empty()) askAside("ANALYZE " + tables);
    } catch (const DatabaseError&) {
        // The other workstation took too long; the statistics only help.
    }
}

Status Session::hook(std::string_view statement) const {
    return operationHook ? operationHook(statement) : Status{};
}

Status Session::execute(std::string_view statement) {
    return write(adapt(statement, connection_->engine(), *schema_), {});
}

Status Session::open(std::string_view statement, std::unique_ptr<Cursor>& cursor) {
    if (Status status = reconnect(); status.failed()) return status;
    if (Status status = hook(statement); status.failed()) return status;
    return connection_->open(adapt(statement, connection_->engine(), *schema_), cursor);
}

Status Session::write(const std::string& statement, std::span<const Cell> parameters) {
    forget();
    if (Status status = reconnect(); status.failed()) return status;
    if (Status status = hook(statement); status.failed()) return status;
    return connection_->run(statement, parameters);
}

Session::Selection Session::select(const std::string& statement, std::span<const Cell> parameters) {
    if (remembering_ > 0) {
        rememberedKey_ = statement;
        for (const Cell& parameter : parameters) rememberedKey_.append(1, '\0').append(textOf(parameter));
        if (const auto found = remembered_.find(rememberedKey_); found != remembered_.end()) return found->second;
    }
    Selection rows = selectNow(statement, parameters);
    if (remembering_ > 0) {
        if (remembered_.size() >= mostRememberedReads) remembered_.clear();
        remembered_.emplace(rememberedKey_, rows);
    }
    return rows;
}

Session::Selection Session::selectNow(const std::string& statement, std::span<const Cell> parameters) {
    reconnect().orThrow();
    hook(statement).orThrow();
    auto rows = std::make_shared<std::vector<CellRow>>();
    connection_->read(statement, parameters, rows.get()).orThrow();
    return rows;
}

Status Session::begin() {
    Status status = reconnect();
    if (!status.failed()) status = hook("BEGIN");
    if (!status.failed()) status = connection_->begin(depth_);
    if (!status.failed()) ++depth_;
    return status;
}

Status Session::commit() {
    Status status = hook("COMMIT");
    if (!status.failed()) status = connection_->commit(depth_ - 1);
    if (!status.failed()) --depth_;
    return status;
}

void Session::rollback() {
    forget();
    connection_->rollback(--depth_);
}

bool Session::transactionsKept() const {
    return depth_ == 0 || connection_->transactionOpen();
}

void Session::beginAgain() {
    forget();
    // Undoing nothing clears what the driver remembers of the transaction that is gone.
    connection_->rollback(0);
    for (int level = 0; level < depth_; ++level) connection_->begin(level).orThrow();
}

void Session::holdMoment(int change) {
    moments_ += change;
    if (moments_ == change && change > 0) connection().beginMoment();
    if (moments_ == 0) connection().endMoment();
}

void Session::rememberReads(int change) {
    remembering_ += change;
    if (remembering_ == 0) forget();
}

void Session::forget() {
    ++readEpoch_;
    if (!remembered_.empty()) remembered_.clear();
}

}  // namespace sql

void Transaction::lock(std::string_view name) {
    // An SQLite transaction already keeps every other writer out.
    if (sql::session().connection().engine() == sql::Engine::SQLite) return;
    const sql::Cell key[] = {std::string(name)};
    sql::session().write("SELECT pg_advisory_xact_lock(hashtextextended($1, 0))", key).orThrow();
}

std::int64_t Transaction::takeNumbers(std::string_view counter, std::int64_t floor, std::int64_t count) {
    // An SQLite transaction already keeps every other writer out, and so does a lock where the server keeps no
    // counter that this user may move.
    if (!sql::onServer()) return floor + 1;
    const std::string sequence = sql::sequenceOf(counter);
    if (!sql::sequenceUsable(sequence)) {
        lock(counter);
        return floor + 1;
    }
    const sql::SessionLock taking(std::string{counter});
    const auto last = sql::session().selectNow("SELECT last_value FROM " + sequence);
    const std::int64_t first = std::max(floor, static_cast<std::int64_t>(sql::numberOf(last->front().front()))) + 1;
    if (count > 0) {
        const sql::Cell end[] = {std::to_string(first + count - 1)};
        sql::session().write("SELECT setval('" + sequence + "', CAST($1 AS bigint))", end).orThrow();
    }
    return first;
}

void Transaction::commit() {
    const Status status = sql::session().commit();
    if (status.failed()) rollback();
    open_ = false;
    status.orThrow();
}

void Transaction::rollback() {
    if (std::exchange(open_, false)) sql::session().rollback();
}

}  // namespace convenios
