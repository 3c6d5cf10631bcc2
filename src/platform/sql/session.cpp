#include "sql/session.h"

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

Session& session() {
    Session& current = threadSession;
    if (!current.connection_) {
        if (!databaseSchema) throw DatabaseError("No se ha abierto ninguna base de datos");
        current.connection_ =
            isPostgresUrl(databaseAddress) ? connectPostgres(databaseAddress) : connectSqlite(databaseAddress);
        current.schema_ = databaseSchema;
    }
    return current;
}

void closeSession() {
    threadSession = Session();
}

bool transactionOpen() {
    return threadSession.inTransaction();
}

Status Session::hook(std::string_view statement) const {
    return operationHook ? operationHook(statement) : Status{};
}

Status Session::execute(std::string_view statement) {
    return write(adapt(statement, connection_->engine(), *schema_), {});
}

Status Session::open(std::string_view statement, std::unique_ptr<Cursor>& cursor) {
    if (Status status = hook(statement); status.failed()) return status;
    return connection_->open(adapt(statement, connection_->engine(), *schema_), cursor);
}

Status Session::write(const std::string& statement, std::span<const Cell> parameters) {
    if (!remembered_.empty()) remembered_.clear();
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
    hook(statement).orThrow();
    auto rows = std::make_shared<std::vector<CellRow>>();
    connection_->run(statement, parameters, rows.get()).orThrow();
    return rows;
}

Status Session::begin() {
    Status status = hook("BEGIN");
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
    remembered_.clear();
    connection_->rollback(--depth_);
}

void Session::rememberReads(int change) {
    remembering_ += change;
    if (remembering_ == 0) remembered_.clear();
}

}  // namespace sql

void Transaction::lock(std::string_view name) {
    // An SQLite transaction already keeps every other writer out.
    if (sql::session().connection().engine() == sql::Engine::SQLite) return;
    const sql::Cell key[] = {std::string(name)};
    sql::session().write("SELECT pg_advisory_xact_lock(hashtextextended($1, 0))", key).orThrow();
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
