#include "data/database.h"

#include <algorithm>

#include "data/tables.h"

namespace convenios {
namespace {

// 2: each column declares what it accepts.
constexpr int schemaVersion = 2;
const std::string versionTable = "KHD_ESQUEMA";

std::string declaredType(FieldType type) {
    switch (type.kind) {
        case FieldKind::CString: return "CSTRING(" + std::to_string(type.size + 1) + ")";
        case FieldKind::String: return "STRING(" + std::to_string(type.size) + ")";
        case FieldKind::Byte: return "BYTE";
        case FieldKind::Short: return "SHORT";
        case FieldKind::Real: return "REAL";
        default: return "LONG";
    }
}

template <class Record>
void add(Table<Record>& table, Record row) {
    table.record() = std::move(row);
    table.insert().orThrow();
    table.clear();
}

void create(sql::Connection& connection, const std::string& user) {
    std::string script = "CREATE TABLE " + versionTable + " (VERSION INTEGER NOT NULL);\n";
    script += "INSERT INTO " + versionTable + " VALUES (" + std::to_string(schemaVersion) + ");\n";
    for (const sql::TableDefinition* table : schema())
        if (table->stored()) script += sql::creationScript(*table, connection.engine());
    connection.runScript(script).orThrow();

    add(VSV, {.IDVARIABLE = "Rpt:Logo", .DESCRIPCION = "Logo de los informes", .TIPO = "Alfanumerica"});
    Long position = 0;
    for (const Field& field : MLC.definition().fields)
        add(VRH, {.ARCHIVO = "MLC", .CNS = ++position, .CAMPO = field.name, .TIPO = declaredType(field.type)});
    add(KHD_USUARIO, {.USUARIO = user, .GRUPO = "ADM"});
    add(KHD_PERMISO, {.GRUPO = "ADM", .PROCESO = "*", .A_ADI = 1, .A_MOD = 1, .A_BOR = 1, .A_VERONLY = 1});
}

std::string storedVersion() {
    const auto rows = sql::session().select("SELECT VERSION FROM " + versionTable);
    return rows->size() == 1 ? sql::textOf(rows->front().front()) : "desconocida";
}

/// What the rule of the column asks for, as the user is told.
std::string ruleText(const sql::TableDefinition& table, const Field& field) {
    const int width = field.type.size;
    switch (field.type.kind) {
        case FieldKind::CString:
        case FieldKind::String:
            return (width > 0
                           ? "un texto de hasta " + std::to_string(width) + (width == 1 ? " carácter" : " caracteres")
                           : std::string("un texto")) +
                   (table.isStateColumn(field.name) ? "" : " sin blancos al final");
        case FieldKind::Date: return "una fecha escrita como 2026-03-31";
        case FieldKind::Real:
        case FieldKind::Decimal: return "un número finito";
        default: return "un número entero";
    }
}

/// Throws, naming the table, the row and the column, when a row breaks the rule of one of the table's columns.
void requireRulesMet(sql::Connection& connection, const sql::TableDefinition& table) {
    std::vector<std::string> cases, broken;
    for (const Field& field : table.fields) {
        const std::string rule = sql::columnRule(table, field, connection.engine());
        if (rule.empty()) continue;
        broken.push_back("(" + rule + ") IS FALSE");
        cases.push_back("WHEN " + broken.back() + " THEN '" + std::string(field.name) + "'");
    }
    if (broken.empty()) return;
    const std::vector<std::string_view> identity = table.identity();
    const std::string name(table.name);
    std::vector<sql::CellRow> rows;
    connection
        .run("SELECT CASE " + join(cases, " ") + " END, " + sql::columnList(identity) + " FROM " + name + " WHERE " +
                 join(broken, " OR ") + " LIMIT 1",
            {}, &rows)
        .orThrow();
    if (rows.empty()) return;
    std::vector<std::string> row;
    for (std::size_t column = 0; column < identity.size(); ++column)
        row.push_back(
            std::string(identity[column]) + " '" + replaceAll(sql::textOf(rows[0][column + 1]), "'", "''") + "'");
    const Field& field = table.field(sql::textOf(rows[0][0]));
    throw DatabaseError("en la tabla " + name + ", la fila de " + join(row, ", ") + " tiene en la columna " +
                        std::string(field.name) + " un valor que no es " + ruleText(table, field) +
                        ". Corríjalo y ábrala de nuevo; no se cambió nada");
}

/// The tables of the schema that the database holds: one added since the previous version is made afterwards.
std::vector<const sql::TableDefinition*> storedTables(sql::Connection& connection) {
    const std::vector<std::string> names = connection.tableNames();
    std::vector<const sql::TableDefinition*> tables;
    for (const sql::TableDefinition* table : schema())
        if (table->stored() &&
            std::ranges::any_of(names, [&](const std::string& name) { return sameText(name, table->name); }))
            tables.push_back(table);
    return tables;
}

/// Brings each table of the previous version to this one: on SQLite, which cannot add a rule to a table, by building
/// it anew as SQLite's documentation says, with its rows, indexes and triggers; on PostgreSQL by adding the rules.
void addRules(sql::Connection& connection) {
    const bool postgres = connection.engine() == sql::Engine::PostgreSQL;
    std::string script = postgres ? "" : "PRAGMA legacy_alter_table = ON;\n";
    for (const sql::TableDefinition* table : storedTables(connection)) {
        const std::string name(table->name), building = name + "_NUEVA";
        if (postgres) {
            std::vector<std::string> rules;
            for (const Field& field : table->fields)
                if (const std::string rule = sql::columnRule(*table, field, connection.engine()); !rule.empty())
                    rules.push_back("ADD CONSTRAINT " + sql::ruleName(*table, field) + " CHECK (" + rule + ")");
            script += "ALTER TABLE " + name + " " + join(rules, ", ") + ";\n";
            continue;
        }
        std::vector<sql::CellRow> kept;
        connection
            .run(
                "SELECT sql FROM sqlite_schema WHERE tbl_name = $1 AND type IN ('index', 'trigger') AND sql IS NOT NULL",
                std::vector<sql::Cell>{name}, &kept)
            .orThrow();
        // Columns that another program added after ours stay, with their rows' values.
        std::vector<sql::CellRow> columns;
        connection
            .run("SELECT name, type, dflt_value FROM pragma_table_info($1) ORDER BY cid", std::vector<sql::Cell>{name},
                &columns)
            .orThrow();
        std::string statement = sql::tableStatement(*table, connection.engine(), building), all;
        for (const sql::CellRow& column : columns) {
            const std::string added = sql::textOf(column[0]);
            const std::string quoted = "\"" + replaceAll(added, "\"", "\"\"") + "\"";
            all += (all.empty() ? "" : ", ") + quoted;
            if (std::ranges::any_of(table->fields, [&](const Field& field) { return sameText(field.name, added); }))
                continue;
            const std::string fallback = sql::textOf(column[2]);
            statement.insert(statement.rfind(");"),
                ",\n    " + quoted + " " + sql::textOf(column[1]) + (fallback.empty() ? "" : " DEFAULT " + fallback));
        }
        script += statement;
        script += "INSERT INTO " + building + " (" + all + ") SELECT " + all + " FROM " + name + ";\n";
        // The numbers that the surrogate key gave stay given.
        if (table->fields.back().type.kind == FieldKind::RowId)
            script += "DELETE FROM sqlite_sequence WHERE name = '" + building +
                      "';\nUPDATE sqlite_sequence SET name = '" + building + "' WHERE name = '" + name + "';\n";
        script += "DROP TABLE " + name + ";\nALTER TABLE " + building + " RENAME TO " + name + ";\n";
        for (const sql::CellRow& statement : kept) script += sql::textOf(statement[0]) + ";\n";
    }
    if (!postgres) script += "PRAGMA legacy_alter_table = OFF;\n";
    connection.runScript(script + "UPDATE " + versionTable + " SET VERSION = " + std::to_string(schemaVersion))
        .orThrow();
}

/// A database of the previous version is brought to this one in one transaction, or left as it was.
void upgrade(sql::Connection& connection) {
    Transaction transaction;
    // Another workstation may be doing it.
    if (connection.engine() == sql::Engine::PostgreSQL)
        connection.runScript("LOCK TABLE " + versionTable + " IN ACCESS EXCLUSIVE MODE").orThrow();
    if (storedVersion() != std::to_string(schemaVersion - 1)) return;
    try {
        for (const sql::TableDefinition* table : storedTables(connection)) requireRulesMet(connection, *table);
        addRules(connection);
    } catch (const DatabaseError& error) {
        throw DatabaseError("Su esquema es de la versión " + std::to_string(schemaVersion - 1) +
                            " y no se pudo llevar a la " + std::to_string(schemaVersion) + ": " + error.what());
    }
    transaction.commit();
}

void checkVersion(sql::Connection& connection) {
    if (std::ranges::count(connection.tableNames(), versionTable) == 0)
        throw DatabaseError("Contiene tablas que no son de Convenios");
    if (storedVersion() == std::to_string(schemaVersion - 1)) upgrade(connection);
    const std::string version = storedVersion();
    if (version != std::to_string(schemaVersion))
        throw DatabaseError(
            "Su esquema es de la versión " + version + " y este programa usa la " + std::to_string(schemaVersion));
}

/// A database written before the closing kept track of the novelties written after a liquidation gets the table that
/// does, empty: what was written until now is taken as liquidated. On PostgreSQL it takes a role that may create it.
void addNoveltiesAfterLiquidation(sql::Connection& connection) {
    if (std::ranges::count(connection.tableNames(), std::string(NVLQ.definition().name))) return;
    Transaction transaction;
    // Another workstation may be doing it.
    transaction.lock("Esquema NVLQ");
    if (std::ranges::count(connection.tableNames(), std::string(NVLQ.definition().name))) return;
    try {
        connection.runScript(sql::creationScript(NVLQ.definition(), connection.engine())).orThrow();
    } catch (const DatabaseError& error) {
        throw DatabaseError("Le falta la tabla NVLQ de las novedades por liquidar, y no se pudo crear: " +
                            std::string(error.what()) + ". Ábrala una vez con el rol dueño de la base de datos");
    }
    transaction.commit();
}

}  // namespace

std::string openDatabase(const std::string& address, const std::string& user) {
    try {
        sql::useDatabase(address, schema());
        sql::Connection& connection = sql::session().connection();
        std::string name = user.empty() ? connection.user() : user;
        if (connection.tableNames().empty()) {
            Transaction transaction;
            // Another workstation may have been quicker.
            if (connection.tableNames().empty()) create(connection, name);
            transaction.commit();
        }
        checkVersion(connection);
        addNoveltiesAfterLiquidation(connection);
        connection.adopt();
        sql::prepareCounter(movementCounter);
        return name;
    } catch (const DatabaseError& error) {
        sql::closeSession();
        throw DatabaseError("No se pudo abrir la base de datos " + sql::withoutPassword(address) + ": " + error.what());
    }
}

}  // namespace convenios
