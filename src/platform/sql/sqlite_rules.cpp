#include "sql/sqlite_rules.h"

#include <map>

#include "runtime/text.h"
#include "sql/sqlite_grammar.h"

namespace convenios::sql {
namespace {

using Columns = std::map<std::string, std::vector<std::string>>;

std::vector<CellRow> rowsOf(Connection& connection, const std::string& statement, std::vector<Cell> parameters = {}) {
    std::vector<CellRow> rows;
    connection.run(statement, parameters, &rows).orThrow();
    return rows;
}

/// SQLite's view of every table's columns: for each table, a line a column with its name, type, default, whether it
/// takes NULL, is part of the primary key, or is hidden or generated.
Columns columnsOfEveryTable(Connection& connection) {
    Columns columns;
    for (const CellRow& table : rowsOf(connection, "SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        const std::string name = textOf(table[0]);
        for (const CellRow& column :
            rowsOf(connection,
                "SELECT name, type, dflt_value IS NULL, dflt_value, \"notnull\", pk, hidden FROM pragma_table_xinfo($1)",
                {name})) {
            std::vector<std::string> parts;
            for (const Cell& cell : column) parts.push_back(textOf(cell));
            columns[name].push_back(join(parts, "\t"));
        }
    }
    return columns;
}

std::vector<ColumnRule> rulesOf(const TableDefinition& table) {
    std::vector<ColumnRule> rules;
    for (const Field& field : table.fields)
        if (field.type.kind != FieldKind::RowId)
            rules.push_back({std::string(field.name), std::string(table.name) + "." + std::string(field.name),
                columnRule(table, field, Engine::SQLite)});
    return rules;
}

std::string refusal(const std::string& table, const std::string& column, const std::string& what) {
    return "la columna " + column + " de la tabla " + table + " " + what + "; no se cambió nada";
}

/// Every column of every table has the name, type, default, NULL, key and hiding that it had.
void requireSameColumns(Connection& connection, const Columns& before) {
    Columns after;
    try {
        after = columnsOfEveryTable(connection);
    } catch (const DatabaseError& error) {
        throw DatabaseError(
            "SQLite no lee las tablas con sus reglas nuevas (" + std::string(error.what()) + "); no se cambió nada");
    }
    for (const auto& [table, columns] : before) {
        const std::vector<std::string>& now = after[table];
        for (std::size_t at = 0; at < columns.size(); ++at)
            if (at >= now.size() || now[at] != columns[at])
                throw DatabaseError(refusal(table, split(columns[at], '\t').front(),
                    "cambiaría con sus reglas nuevas, de «" + columns[at] + "» a «" + (at < now.size() ? now[at] : "") +
                        "»"));
    }
}

/// Values of which each rule refuses one at least: a text too long, a trailing blank, a control character, a blob,
/// no day, an amount too large, a fraction, a whole number below or beyond its range.
std::vector<std::string> breakingValues(const Field& field) {
    return {"'" + std::string(field.type.size + 1, 'x') + "'", "'x '", "'x' || char(1)", "x'01'", "'x'", "1e16", "0.5",
        "-1", "4294967296"};
}

const std::string probe = "convenios_regla";

/// The rule is in force on the probe: a row that breaks it alone is refused in its name. The columns that take no
/// NULL and have no default get an empty text, or a 0 where their type says a number.
bool inForce(Connection& connection, const TableDefinition& table, const ColumnRule& rule) {
    std::vector<std::string> columns{rule.column}, values{""};
    for (const CellRow& row :
        rowsOf(connection,
            "SELECT name, CASE WHEN instr(upper(type), 'CHAR') OR instr(upper(type), 'CLOB') OR instr(upper(type), 'TEXT')"
            " THEN '''''' ELSE '0' END"
            " FROM pragma_table_xinfo($1, 'temp') WHERE \"notnull\" AND dflt_value IS NULL AND pk = 0 AND hidden = 0",
            {probe}))
        if (!sameText(textOf(row[0]), rule.column))
            columns.push_back("\"" + replaceAll(textOf(row[0]), "\"", "\"\"") + "\""), values.push_back(textOf(row[1]));
    for (const std::string& value : breakingValues(table.field(rule.column))) {
        values[0] = value;
        const Status status = connection.run(
            "INSERT INTO temp." + probe + " (" + join(columns, ", ") + ") VALUES (" + join(values, ", ") + ")");
        if (status.driverMessage == "CHECK constraint failed: " + rule.name) return true;
    }
    return false;
}

/// Whether SQLite takes the statement, as a table of the temporary schema made in a savepoint and undone, and holds
/// each rule of `probed` in force there. Its words, where it does not take it, go to `failure`.
bool taken(Connection& connection, const TableDefinition& table, const std::string& statement,
    const std::vector<ColumnRule>& probed, std::string& failure) {
    connection.runScript("SAVEPOINT regla").orThrow();
    const Status made = connection.runScript(renamedTable(statement, "temp." + probe));
    failure = made.driverMessage;
    bool good = !made.failed();
    for (const ColumnRule& rule : probed)
        if (good && !rule.condition.empty() && !inForce(connection, table, rule)) good = false;
    (void)connection.runScript("ROLLBACK TO regla; RELEASE regla");
    return good;
}

/// The table's statement with the new rules, which SQLite is found to take and to hold in force. The column whose
/// rule it does not is named.
std::string newStatement(
    Connection& connection, const TableDefinition& table, const std::string& name, const std::string& statement) {
    const std::vector<ColumnRule> rules = rulesOf(table);
    std::string failure;
    try {
        const std::string changed = withColumnRules(statement, rules);
        if (taken(connection, table, changed, rules, failure)) return changed;
        for (const ColumnRule& rule : rules)
            if (!taken(connection, table, withColumnRules(statement, {rule}), {rule}, failure))
                throw DatabaseError(refusal(name, rule.column,
                    failure.empty() ? "no hace cumplir su regla nueva" : "no toma su regla nueva (" + failure + ")"));
    } catch (const DatabaseError& error) {
        if (std::string_view(error.what()).starts_with("la columna")) throw;
        throw DatabaseError(
            "la tabla " + name + " " + error.what() + ", y no se le pueden poner sus reglas; no se cambió nada");
    }
    throw DatabaseError("la tabla " + name + " no toma sus reglas nuevas (" + failure + "); no se cambió nada");
}

}  // namespace

void replaceSqliteRules(Connection& connection, const std::vector<const TableDefinition*>& tables) {
    const Columns before = columnsOfEveryTable(connection);
    std::vector<std::pair<std::string, std::string>> statements;
    std::string script;
    for (const TableDefinition* table : tables) {
        const std::vector<CellRow> found =
            rowsOf(connection, "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name = $1 COLLATE NOCASE",
                {std::string(table->name)});
        if (found.size() != 1) throw DatabaseError("le falta la tabla " + std::string(table->name));
        const std::string name = textOf(found[0][0]);
        statements.emplace_back(name, newStatement(connection, *table, name, textOf(found[0][1])));
        script += "UPDATE sqlite_schema SET sql = '" + replaceAll(statements.back().second, "'", "''") +
                  "' WHERE type = 'table' AND name = '" + replaceAll(name, "'", "''") + "';\n";
    }
    const std::string cookie = textOf(rowsOf(connection, "PRAGMA schema_version").at(0).at(0));
    // Other connections see by the schema's number that it changed, and read it again.
    const Status written = connection.runScript("PRAGMA writable_schema = ON;\n" + script +
                                                "PRAGMA schema_version = " + std::to_string(std::stoll(cookie) + 1) +
                                                ";\nPRAGMA writable_schema = RESET;\n");
    if (written.failed()) (void)connection.runScript("PRAGMA writable_schema = RESET");
    written.orThrow();
    requireSameColumns(connection, before);
    // What SQLite reads now is what was found in force.
    for (const auto& [name, statement] : statements)
        if (textOf(rowsOf(connection, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = $1", {name})
                       .at(0)
                       .at(0)) != statement)
            throw DatabaseError("la tabla " + name + " no quedó con sus reglas nuevas; no se cambió nada");
}

}  // namespace convenios::sql
