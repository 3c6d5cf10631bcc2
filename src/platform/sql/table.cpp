/*
 * Moves rows between the database and records in memory, with a table definition's layout saying
 * which field each column fills. FileManager builds its select and insert statements once, in its
 * constructor, and then reads and writes through the session; toCell and storeText convert in the
 * two directions. Rows walks a cursor instead, filling one record at each step and, after
 * alsoInto, a second one from the same joined row. An update needs the cells that the record held
 * before it was changed, in the order of values, and writes just the differences.
 */
#include "sql/table.h"

namespace convenios {
namespace {

/// "A = $1 AND B = $2", numbered after the parameters that the statement already has.
std::string equalities(
    const std::vector<std::string_view>& columns, std::string_view separator, std::size_t before = 0) {
    std::vector<std::string> terms;
    terms.reserve(columns.size());
    // With before at 2, the first term takes $3 and the next $4.
    for (const std::string_view column : columns)
        terms.push_back(std::string(column) + " = $" + std::to_string(++before));
    return join(terms, separator);
}

std::string selectBy(const sql::TableDefinition& table, const std::vector<std::string_view>& columns) {
    return "SELECT * FROM " + std::string(table.name) + " WHERE " + equalities(columns, " AND ");
}

// A key that is not unique may match several rows; ordering by the identity makes the one taken
// the same at each read.
std::string selectByKey(const sql::TableDefinition& table, const sql::Key& key) {
    return selectBy(table, key.columns) +
           (key.unique ? "" : " ORDER BY " + sql::columnList(table.identity()) + " LIMIT 1");
}

std::string insertStatement(const sql::TableDefinition& table) {
    std::vector<std::string> columns, parameters;
    for (const Field& field : table.fields) {
        // The row id gets no parameter, and the others are numbered without a gap.
        // FileManager::insert drops just the last cell to match, so a row id must be the last
        // field.
        if (field.type.kind == FieldKind::RowId) continue;
        columns.emplace_back(field.name);
        parameters.push_back("$" + std::to_string(columns.size()));
    }
    return "INSERT INTO " + std::string(table.name) + " (" + join(columns, ", ") + ") VALUES (" +
           join(parameters, ", ") + ")";
}

void storeText(const Variable& field, std::string_view text) {
    if (field.type().kind == FieldKind::Date)
        field.setNumber(Date::fromIso(text).number);
    else
        field.setText(clipView(text));
}

// A write that succeeds without touching a row becomes NotFound; a failure passes through with its
// own code and message.
Status requireRow(const Status& status) {
    return !status.failed() && status.changes == 0 ? Status{Status::NotFound} : status;
}

}  // namespace

sql::Cell toCell(const Variable& field) {
    if (field.type().isText()) return clip(field.string());
    if (field.type().kind != FieldKind::Date) return field.number();
    const Date date{static_cast<Long>(field.number())};
    // An empty date is sent as a default cell, not as the text of a day.
    return date.empty() ? sql::Cell() : date.iso();
}

// A statement that cannot be opened does not throw here: the failure stays in status_ until
// orThrow is called, so a caller that skips it sees just a next that gives no rows.
Rows::Rows(std::string_view statement, const Layout* fields, void* record)
    : status_(sql::session().open(statement, cursor_)), fields_(fields), record_(record) {}

Rows Rows::orThrow() && {
    status_.orThrow();
    return std::move(*this);
}

void Rows::alsoInto(FileManager& table) {
    joined_ = &table;
    // -1 means not looked for yet, -2 looked for and absent, and 0 or more the first joined
    // column. The search thus runs on the first row alone.
    joinedAt_ = -1;
}

bool Rows::next() {
    if (!cursor_) return false;
    if (!cursor_->next()) {
        // Dropping the cursor at the end makes further calls return false without touching it.
        cursor_.reset();
        return false;
    }
    if (!fields_) return true;
    const int count = std::min(cursor_->columns(), static_cast<int>(fields_->size()));
    fill(*cursor_, *fields_, record_, 0, count);
    if (!joined_) return true;
    const Layout& joined = joined_->definition_.fields;
    const int size = static_cast<int>(joined.size());
    // Looks past the main record's columns for a run that bears the joined table's field names in
    // their order. With 5 main fields, 3 joined ones and 9 columns, it tries positions 5 and 6.
    for (int first = count; joinedAt_ == -1 && first + size <= cursor_->columns(); ++first) {
        int column = 0;
        while (column < size && sameText(cursor_->name(first + column), joined[column].name)) ++column;
        if (column == size) joinedAt_ = first;
    }
    if (joinedAt_ == -1) joinedAt_ = -2;
    if (joinedAt_ < 0) return true;
    // Rows of one master row come together mostly: the record is filled again only when its key changes.
    const auto sameKey = [&](std::string_view column) {
        // Only a filled text key counts as the same. An empty one may mean a record not filled
        // yet, so it and keys of other types lead to a new fill.
        const Variable field = joined_->field(column);
        const int at = joinedAt_ + static_cast<int>(&joined_->definition_.field(column) - joined.data());
        return field.type().isText() && !field.string().empty() && field.string() == clipView(cursor_->text(at));
    };
    // The comparison is with the record itself, so what the caller changes in its other fields
    // stays while the key repeats.
    if (!std::ranges::all_of(joined_->definition_.keys.at(0).columns, sameKey))
        fill(*cursor_, joined, joined_->record_, joinedAt_, size);
    return true;
}

void Rows::fill(sql::Cursor& cursor, const Layout& fields, void* record, int first, int count) {
    for (int column = 0; column < count; ++column) {
        const Variable field = fields[column].in(record);
        if (field.type().isText() || field.type().kind == FieldKind::Date)
            storeText(field, cursor.text(first + column));
        else
            field.setNumber(cursor.number(first + column));
    }
}

FileManager::FileManager(const sql::TableDefinition& definition, void* record, void (*clear)(void*))
    : definition_(definition), record_(record), clear_(clear) {
    // A definition that is not stored gets no statements, so the reads and writes by key cannot be
    // used on it.
    if (!definition.stored()) return;
    identity_ = definition.identity();
    selectByKey_ = selectByKey(definition, definition.keys.front());
    selectByIdentity_ = selectBy(definition, identity_);
    insert_ = insertStatement(definition);
}

// Takes the key from the record's own fields. When no row has it the record stays as it was,
// unlike in lookupCells, which clears it.
bool FileManager::fetch() {
    return read(selectByKey_, cellsOf(definition_.keys.at(0).columns));
}

bool FileManager::lookupCells(std::span<const sql::Cell> key, bool remembered) {
    if (key.size() != definition_.keys.at(0).columns.size())
        throw std::logic_error("Wrong number of key values for " + std::string(definition_.name));
    if (remembered ? read(selectByKey_, key) : readNow(selectByKey_, key)) return true;
    clear();
    return false;
}

void FileManager::keyText(std::span<const sql::Cell> key, std::string& text) {
    text.clear();
    for (const sql::Cell& cell : key) {
        if (const auto* value = std::get_if<std::string>(&cell))
            text.append(*value);
        else
            text.append(sql::textOf(cell));
        // The mark after each cell keeps different keys apart: AB, C and A, BC would otherwise
        // both give ABC.
        text.push_back('\0');
    }
}

bool FileManager::read(const std::string& statement, std::span<const sql::Cell> parameters) {
    const auto rows = sql::session().select(statement, parameters);
    if (rows->empty()) return false;
    setValues(rows->front());
    return true;
}

bool FileManager::readNow(const std::string& statement, std::span<const sql::Cell> parameters) {
    const auto rows = sql::session().selectNow(statement, parameters);
    if (rows->empty()) return false;
    setValues(rows->front());
    return true;
}

std::int64_t FileManager::records() const {
    const auto rows = sql::session().select("SELECT COUNT(*) FROM " + std::string(definition_.name));
    return static_cast<std::int64_t>(sql::numberOf(rows->at(0).at(0)));
}

sql::CellRow FileManager::cellsOf(const std::vector<std::string_view>& columns) const {
    sql::CellRow cells;
    cells.reserve(columns.size());
    for (const std::string_view column : columns) cells.push_back(toCell(field(column)));
    return cells;
}

sql::CellRow FileManager::values() const {
    sql::CellRow cells;
    cells.reserve(definition_.fields.size());
    for (const Field& field : definition_.fields) cells.push_back(toCell(field.in(record_)));
    return cells;
}

void FileManager::setValues(const sql::CellRow& values) {
    // A row shorter than the layout leaves the remaining fields untouched, and surplus columns are
    // ignored.
    for (std::size_t column = 0; column < std::min(values.size(), definition_.fields.size()); ++column) {
        const Variable field = definition_.fields[column].in(record_);
        if (const auto* number = std::get_if<double>(&values[column]))
            field.setNumber(*number);
        else if (const auto* text = std::get_if<std::string>(&values[column]))
            storeText(field, *text);
        else
            field.setText({});
    }
}

Status FileManager::insert() {
    sql::CellRow cells = values();
    if (definition_.fields.back().type.kind == FieldKind::RowId) cells.pop_back();
    return sql::session().write(insert_, cells);
}

// To be called right after the insert, before another one on the same connection changes the last
// row id.
void FileManager::fetchRowId() {
    const Field& last = definition_.fields.back();
    if (last.type.kind == FieldKind::RowId)
        last.in(record_).setNumber(static_cast<double>(sql::session().connection().lastRowId()));
}

// The cells in before must stand one for each field, in the layout's order, since both rows are
// compared by position.
Status FileManager::update(const sql::CellRow& before) {
    const sql::CellRow now = values();
    std::vector<std::string_view> changed;
    sql::CellRow parameters;
    for (std::size_t column = 0; column < now.size(); ++column) {
        if (now[column] == before.at(column)) continue;
        changed.push_back(definition_.fields[column].name);
        parameters.push_back(now[column]);
    }
    // With nothing changed no statement is sent, so success here does not prove that the row still
    // exists.
    if (changed.empty()) return {};
    // The row is sought by its old identity, so a change to an identity column still finds it.
    // With two changed columns, SET uses $1 and $2 and WHERE starts at $3, which is why these
    // values are added last.
    for (const std::string_view column : identity_)
        parameters.push_back(before[&definition_.field(column) - definition_.fields.data()]);
    return requireRow(
        sql::session().write("UPDATE " + std::string(definition_.name) + " SET " + equalities(changed, ", ") +
                                 " WHERE " + equalities(identity_, " AND ", changed.size()),
            parameters));
}

Status FileManager::remove() {
    return requireRow(sql::session().write(
        "DELETE FROM " + std::string(definition_.name) + " WHERE " + equalities(identity_, " AND "), identity()));
}

Status FileManager::refuseOtherWriters() {
    // A transaction on SQLite is the only writer from its beginning.
    if (sql::session().connection().engine() == sql::Engine::SQLite) return {};
    // The lock holds until the transaction ends; plain reads by others go on meanwhile.
    return sql::session().write("LOCK TABLE " + std::string(definition_.name) + " IN EXCLUSIVE MODE", {});
}

}  // namespace convenios
