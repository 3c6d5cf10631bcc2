// The process's database and each thread's session with it.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "sql/schema.h"

namespace convenios {
namespace sql {

/// Names the database (an SQLite file or a postgresql:// address) that every thread connects to from now on.
void useDatabase(std::string address, const Schema& schema);

/// Sees each operation before the database does, and can make it fail by returning a failed status. For tests.
void setOperationHook(std::function<Status(std::string_view statement)> hook);

/// Told, on the waiting thread, of each second that a statement has waited for data that another workstation holds,
/// and told 0 once it waits no longer.
void setWaitNotice(std::function<void(int seconds)> notice);
void noteWait(int seconds);
/// Told the server's own words behind a failure whose message the user reads in Spanish alone, for the run log.
void setServerWordsSink(std::function<void(const std::string& words)> sink);
void noteServerWords(const std::string& words);

class Session {
public:
    using Selection = std::shared_ptr<const std::vector<CellRow>>;

    Connection& connection() { return *connection_; }
    bool inTransaction() const { return depth_ > 0; }
    /// How many transactions and savepoints are open.
    int depth() const { return depth_; }

    /// One statement as the module writes it, adapted to the engine.
    Status execute(std::string_view statement);
    Status open(std::string_view statement, std::unique_ptr<Cursor>& cursor);

    /// One statement that every engine takes as it stands, with the parameters $1, $2… in that order.
    Status write(const std::string& statement, std::span<const Cell> parameters);
    /// Likewise; answered from memory under a ReadCache. Throws DatabaseError.
    Selection select(const std::string& statement, std::span<const Cell> parameters = {});
    /// Likewise, but always from the database: for what is read again under a lock.
    Selection selectNow(const std::string& statement, std::span<const Cell> parameters = {});

    Status begin();
    Status commit();
    void rollback();

    /// Whether the engine still has the transactions that this session began: a COMMIT or ROLLBACK sent as a
    /// statement ends them all behind its back.
    bool transactionsKept() const;
    /// Begins anew, empty, the transactions that were ended behind the session's back, so that whoever began them
    /// ends them as usual. Throws DatabaseError.
    void beginAgain();

    /// While the count is above 0, what is read outside a transaction sees the database as it stood when it rose.
    void holdMoment(int change);

    /// Answers repeated `select`s from memory while the count is above 0.
    void rememberReads(int change);
    /// Whether a ReadCache lives, and so reads may be answered from memory.
    bool remembering() const { return remembering_ > 0; }
    /// Changes whenever what was remembered must be forgotten: at every write, and when a transaction is undone.
    std::uint64_t readEpoch() const { return readEpoch_; }

private:
    friend Session& session();
    friend void awaitingUser();

    Status hook(std::string_view statement) const;
    void forget();
    /// Before an action outside a transaction, a connection that the server dropped gives way to a new one. The old
    /// one, given back to the server, is kept until the session ends, for the rows still open on it.
    Status reconnect();

    std::unique_ptr<Connection> connection_;
    std::vector<std::unique_ptr<Connection>> broken_;
    const Schema* schema_ = nullptr;
    int depth_ = 0;
    int remembering_ = 0;
    int moments_ = 0;
    std::unordered_map<std::string, Selection> remembered_;
    std::uint64_t readEpoch_ = 0;
    std::string rememberedKey_;
};

/// The calling thread's session, connected on first use, and again on its next statement outside a transaction
/// after the server dropped it. Throws DatabaseError.
Session& session();
/// Called as the calling thread begins to wait for its user: its connection, if it has one, then leaves nothing
/// behind that another program could take for its own.
void awaitingUser();
/// Ends the calling thread's session; the next use connects again.
void closeSession();
/// Whether the calling thread has a transaction open.
bool transactionOpen();

/// Makes on the server the store of a counter that `Transaction::takeNumbers` keeps, where it is missing and the
/// user may make it. Call outside a transaction.
void prepareCounter(std::string_view counter);

/// Takes the server's statistics again of every table that has none yet or that a bulk load has left behind, so
/// that a set statement over it is planned for the rows that it has. Call outside a transaction: another
/// workstation's transactions go on meanwhile. Does nothing on SQLite, and what the server refuses is let be.
void freshenStatistics();

}  // namespace sql

/// Undoes its work unless it is committed. One inside another is a savepoint. None may be open while the user is
/// being asked or told anything. Throws DatabaseError when it cannot begin or commit.
class Transaction {
public:
    Transaction() { sql::session().begin().orThrow(); }
    ~Transaction() { rollback(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Waits until no other workstation's transaction holds that name, and holds it until the outermost one ends.
    void lock(std::string_view name);
    /// The first of `count` numbers, all above `floor` and above every number that the counter gave before, to this
    /// or another workstation. They stay taken when the transaction is undone. Another workstation taking numbers
    /// of the same counter waits only while these are taken, not until the transaction ends, where the server keeps
    /// the counter (see `sql::prepareCounter`).
    std::int64_t takeNumbers(std::string_view counter, std::int64_t floor, std::int64_t count);
    void commit();
    void rollback();

private:
    bool open_ = true;
};

/// While one lives, this thread's reads outside a transaction see the database at one moment: a report's rows agree
/// with each other, whatever another workstation commits meanwhile.
class OneMoment {
public:
    OneMoment() { sql::session().holdMoment(+1); }
    ~OneMoment() { sql::session().holdMoment(-1); }
    OneMoment(const OneMoment&) = delete;
    OneMoment& operator=(const OneMoment&) = delete;
};

/// While one lives, this thread reads each master row only once. Any write of the thread makes it forget them.
class ReadCache {
public:
    ReadCache() { sql::session().rememberReads(+1); }
    ~ReadCache() { sql::session().rememberReads(-1); }
    ReadCache(const ReadCache&) = delete;
    ReadCache& operator=(const ReadCache&) = delete;
};

}  // namespace convenios
