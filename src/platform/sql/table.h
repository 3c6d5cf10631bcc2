// Record buffers and their file managers: keyed reads, writes, and the SQL pass-through.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "sql/session.h"

namespace convenios {

/// A field's value as the database stores it.
sql::Cell toCell(const Variable& field);
template <FieldValue T>
sql::Cell toCell(const T& value) {
    return toCell(Variable(const_cast<T&>(value)));
}
inline sql::Cell toCell(std::string_view text) {
    return clip(text);
}
inline sql::Cell toCell(const char* text) {
    return clip(text);
}

class FileManager;

/// The rows of a pass-through query. Each is read into a record buffer by position; surplus columns are ignored.
class [[nodiscard]] Rows {
public:
    /// Into no record: the columns are read with `text` and `number`.
    explicit Rows(std::string_view statement) : Rows(statement, nullptr, nullptr) {}
    Rows(std::string_view statement, const Layout* fields, void* record);

    /// A statement that the database rejected has no rows.
    bool failed() const { return status_.failed(); }
    const Status& status() const { return status_; }
    /// For a caller that has no words of its own for a rejection.
    Rows orThrow() &&;

    /// Fills at each row also the record of a table that the statement joins, from the columns after the first
    /// record's that bear its fields' names: "SELECT * FROM MLC,EMP" fills EMP too, which then needs no read of its
    /// own. Without such columns it does nothing.
    void alsoInto(FileManager& table);

    /// False after the last row. Throws DatabaseError when the database fails half-way.
    bool next();
    int columns() const { return cursor_->columns(); }
    /// Columns count from 0.
    std::string text(int column) const { return clip(cursor_->text(column)); }
    double number(int column) const { return cursor_->number(column); }

private:
    std::unique_ptr<sql::Cursor> cursor_;
    Status status_;
    const Layout* fields_;
    void* record_;
    /// Reads `count` columns from `first` on into the record's fields, in order.
    static void fill(sql::Cursor& cursor, const Layout& fields, void* record, int first, int count);

    /// The joined table, and the column where its fields begin: -1 until the first row, and then -2 without them.
    FileManager* joined_ = nullptr;
    int joinedAt_ = -1;
};

/// The operations on a table's record buffer. A read that the database cannot answer throws DatabaseError.
class FileManager {
public:
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    const sql::TableDefinition& definition() const { return definition_; }
    Variable field(std::string_view column) const { return definition_.field(column).in(record_); }

    void clear() { clear_(record_); }
    /// Reads the first row that holds the buffer's values in the table's first key. A miss leaves the buffer as it is.
    bool fetch();
    /// Reads the row with these values in its identity columns.
    bool fetchRow(std::span<const sql::Cell> identity) { return read(selectByIdentity_, identity); }
    /// Reads the first row of a parameterised "SELECT * FROM" this table. A miss leaves the buffer as it is.
    bool read(const std::string& statement, std::span<const sql::Cell> parameters);
    /// The rows of the whole table.
    std::int64_t records() const;

    /// The buffer's values in the columns that tell its row from every other.
    sql::CellRow identity() const { return cellsOf(identity_); }
    /// The buffer's values, column by column.
    sql::CellRow values() const;
    void setValues(const sql::CellRow& values);

    Status insert();
    /// Puts the surrogate key of the row just inserted, if the table has one, into the buffer.
    void fetchRowId();
    /// Writes the columns that differ from `before`, the `values` of the row as it was read.
    Status update(const sql::CellRow& before);
    /// Deletes the row that the buffer holds.
    Status remove();
    /// Keeps everyone else from writing the table until the transaction ends.
    Status refuseOtherWriters();

    /// The SQL pass-through, for a query and for any other statement.
    Rows query(std::string_view statement) { return {statement, &definition_.fields, record_}; }
    static Status execute(std::string_view statement) { return sql::session().execute(statement); }

protected:
    friend class Rows;

    FileManager(const sql::TableDefinition& definition, void* record, void (*clear)(void*));
    ~FileManager() = default;

    /// `remembered` lets a ReadCache answer it.
    bool lookupCells(std::span<const sql::Cell> key, bool remembered = true);
    /// The text that tells one key from another, for a record's own memory of its reads.
    static void keyText(std::span<const sql::Cell> key, std::string& text);
    /// The buffer's values in the first key's columns.
    sql::CellRow firstKey() const { return cellsOf(definition_.keys.at(0).columns); }

private:
    sql::CellRow cellsOf(const std::vector<std::string_view>& columns) const;
    bool readNow(const std::string& statement, std::span<const sql::Cell> parameters);

    const sql::TableDefinition& definition_;
    void* record_;
    void (*clear_)(void*);
    std::vector<std::string_view> identity_;
    std::string selectByKey_, selectByIdentity_, insert_;
};

/// A table's record buffer together with its file manager: `CPT.lookup(MLC.CONCEPTO); CPT.DESCRIPCION`.
template <class Record>
class Table : public Record, public FileManager {
public:
    explicit Table(const sql::TableDefinition& definition)
        : FileManager(definition, static_cast<Record*>(this), [](void* record) {
              static const Record cleared;
              *static_cast<Record*>(record) = cleared;
          }) {}

    Record& record() { return *this; }

    /// Reads the row with these values in the table's first key. A miss leaves the record cleared.
    template <class... Values>
    bool lookup(const Values&... key) {
        const std::array<sql::Cell, sizeof...(Values)> cells{toCell(key)...};
        const sql::Session& session = sql::session();
        if (!session.remembering()) {
            // What a finished ReadCache left goes at the next read.
            if (!remembered_.rows.empty()) remembered_.rows.clear();
            return lookupCells(cells);
        }
        // Under a ReadCache each row is kept as the record that it fills, which a repeated read copies back whole.
        if (remembered_.epoch != session.readEpoch()) {
            remembered_.rows.clear();
            remembered_.epoch = session.readEpoch();
        }
        keyText(cells, remembered_.key);
        if (const auto found = remembered_.rows.find(remembered_.key); found != remembered_.rows.end()) {
            if (!found->second) return clear(), false;
            record() = *found->second;
            return true;
        }
        const bool found = lookupCells(cells, false);
        if (remembered_.rows.size() >= mostRemembered) remembered_.rows.clear();
        remembered_.rows.emplace(remembered_.key, found ? std::optional<Record>(record()) : std::nullopt);
        return found;
    }

    /// Under a ReadCache, reads at once the rows of a "SELECT * FROM" this table, which `lookup` then finds by
    /// their first key without a read of their own: on a server each read is a round trip. The record is left as it
    /// was, and so are the rows remembered already; it stops when the room for them is full.
    void readAhead(std::string_view statement) {
        const sql::Session& session = sql::session();
        if (!session.remembering()) return;
        if (remembered_.epoch != session.readEpoch()) {
            remembered_.rows.clear();
            remembered_.epoch = session.readEpoch();
        }
        const Record kept = record();
        for (Rows rows = query(statement).orThrow(); remembered_.rows.size() < mostRemembered && rows.next();) {
            keyText(firstKey(), remembered_.key);
            remembered_.rows.try_emplace(remembered_.key, record());
        }
        record() = kept;
    }

private:
    /// Bounds the memory of a ReadCache whatever the size of the run: some 32 MB for each table.
    static constexpr std::size_t mostRemembered = std::max<std::size_t>(1000, (32 << 20) / sizeof(Record));

    struct Remembered {
        std::uint64_t epoch = 0;
        std::string key;
        std::unordered_map<std::string, std::optional<Record>> rows;
    } remembered_;
};

}  // namespace convenios
