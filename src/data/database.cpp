#include "data/database.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <variant>

#include "data/tables.h"
#include "runtime/files.h"

namespace convenios {
namespace {

// 2: each column declares what it accepts. 3: what it accepts follows the kind of the column. 4: the kinds follow the
// module's reads, and codes hold the characters of an allow-list.
constexpr int schemaVersion = 4;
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

/// What a code, a flag or a clipped code is made of, as the user is told: `sql::codeCharacters`.
const std::string codeCharacters = ", hecho de letras latinas, cifras, espacios y los signos del teclado inglés";

/// What the rule of the column asks for, as the user is told.
std::string ruleText(const sql::TableDefinition& table, const Field& field) {
    const int width = field.type.size;
    switch (field.type.kind) {
        case FieldKind::CString:
        case FieldKind::String: {
            const sql::TextKind kind = table.textKind(field.name);
            return (width > 0
                           ? "un texto de hasta " + std::to_string(width) + (width == 1 ? " carácter" : " caracteres")
                           : std::string("un texto")) +
                   (kind == sql::TextKind::Code      ? " sin blancos al principio ni al final" + codeCharacters
                       : kind == sql::TextKind::Text ? ""
                                                     : " sin blancos al principio" + codeCharacters);
        }
        case FieldKind::Date: return "una fecha escrita como 2026-03-31, entre los años 1 y 9999";
        case FieldKind::Real:
        case FieldKind::Decimal: return "un número de hasta 15 cifras enteras";
        default: return "un número entero";
    }
}

/// The UTF-8 character that begins at `at`, and its length; none when those bytes are no character.
std::optional<std::pair<char32_t, std::size_t>> characterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned lead = byte(at);
    const std::size_t size = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
    if (size == 0 || at + size > text.size()) return std::nullopt;
    char32_t c = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t next = 1; next < size; ++next) {
        if ((byte(at + next) & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (byte(at + next) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[size] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return std::pair{c, size};
}

/// A value as the user reads it in the list: quoted, with every character that a code refuses spelled, and every byte
/// that is no character.
std::string shownValue(const sql::Cell& cell) {
    if (std::holds_alternative<std::monostate>(cell)) return "NULL";
    if (std::holds_alternative<double>(cell)) return sql::textOf(cell);
    const std::string text = sql::textOf(cell);
    std::string shown = "'";
    for (std::size_t at = 0; at < text.size();) {
        const auto character = characterAt(text, at);
        char spelled[16];
        if (!character) {
            std::snprintf(spelled, sizeof spelled, "\\x%02X", static_cast<unsigned char>(text[at++]));
            shown += spelled;
            continue;
        }
        const auto [c, size] = *character;
        if (sql::isCodeCharacter(c)) {
            shown += c == '\'' ? "''" : text.substr(at, size);
        } else {
            std::snprintf(spelled, sizeof spelled,
                c < 128       ? "\\x%02X"
                : c < 0x10000 ? "\\u%04X"
                              : "\\U%08X",
                static_cast<unsigned>(c));
            shown += spelled;
        }
        at += size;
    }
    return shown + "'";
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

/// One line for each value that breaks the rule of its column: the table, the row by its key, the column, the value.
void findBrokenRules(sql::Connection& connection, const sql::TableDefinition& table, std::vector<std::string>& lines) {
    std::vector<const Field*> ruled;
    std::vector<std::string> tests, columns;
    for (const Field& field : table.fields) {
        const std::string rule = sql::columnRule(table, field, connection.engine());
        if (rule.empty()) continue;
        ruled.push_back(&field);
        tests.push_back("(" + rule + ") IS FALSE");
        columns.push_back("CASE WHEN " + tests.back() + " THEN 1 ELSE 0 END, " + std::string(field.name));
    }
    if (ruled.empty()) return;
    const std::vector<std::string_view> identity = table.identity();
    const std::string name(table.name);
    std::vector<sql::CellRow> rows;
    connection
        .run("SELECT " + sql::columnList(identity) + ", " + join(columns, ", ") + " FROM " + name + " WHERE " +
                 join(tests, " OR ") + " ORDER BY " + sql::columnList(identity),
            {}, &rows)
        .orThrow();
    for (const sql::CellRow& row : rows) {
        std::vector<std::string> key;
        for (std::size_t column = 0; column < identity.size(); ++column)
            key.push_back(std::string(identity[column]) + " " + shownValue(row[column]));
        for (std::size_t index = 0; index < ruled.size(); ++index) {
            const std::size_t at = identity.size() + 2 * index;
            if (sql::textOf(row[at]) != "1") continue;
            lines.push_back(name + "\t" + join(key, ", ") + "\t" + std::string(ruled[index]->name) + "\t" +
                            shownValue(row[at + 1]) + "\t" + ruleText(table, *ruled[index]));
        }
    }
}

/// Throws, leaving the database as it was, when any row breaks a rule of this version: every such value is listed, in
/// a file of the user's whose place the message gives, and the first one in the message itself.
void requireRulesMet(sql::Connection& connection) {
    std::vector<std::string> lines;
    for (const sql::TableDefinition* table : storedTables(connection)) findBrokenRules(connection, *table, lines);
    if (lines.empty()) return;
    const std::filesystem::path list = userDataFolder() / "filas-por-corregir.txt";
    std::error_code ignored;
    std::filesystem::create_directories(list.parent_path(), ignored);
    std::ofstream file(list, std::ios::trunc);
    file << "Tabla\tFila\tColumna\tValor\tDebe ser\n";
    for (const std::string& line : lines) file << line << "\n";
    file.close();
    const std::vector<std::string> first = split(lines.front(), '\t');
    const std::string count = lines.size() == 1 ? "un valor no cumple las reglas de las columnas:"
                                                : std::to_string(lines.size()) +
                                                      " valores no cumplen las reglas de las columnas; el primero:";
    throw DatabaseError(
        count + " en la tabla " + first[0] + ", la fila de " + first[1] + " tiene en la columna " + first[2] + " " +
        first[3] + ", que no es " + first[4] + ". " +
        (file ? "La lista de todos está en " + list.string() : "No se pudo escribir su lista en " + list.string()) +
        ". Corríjalos y ábrala de nuevo; no se cambió nada");
}

/// Where `rule` goes in the column's definition of a table that this program created, or npos when another program
/// changed that definition. Cuts out the rule that a previous version put there.
std::size_t placeOfRule(std::string& statement, const sql::TableDefinition& table, const Field& field) {
    const std::string definition =
        "\n    " + std::string(field.name) + " " + sql::columnType(table, field, sql::Engine::SQLite, false);
    std::size_t at = statement.find(definition);
    if (at == std::string::npos) return at;
    at += definition.size();
    const std::string previous = " CONSTRAINT " + sql::ruleName(table, field) + " CHECK (";
    if (statement.compare(at, previous.size(), previous) != 0) return at;
    // The rule ends at its closing parenthesis; those inside its literals do not count.
    std::size_t end = at + previous.size();
    int depth = 1;
    bool literal = false;
    for (; end < statement.size() && depth > 0; ++end) {
        const char c = statement[end];
        if (c == '\'')
            literal = !literal;
        else if (!literal)
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    }
    statement.erase(at, end - at);
    return at;
}

/// PostgreSQL changes no column's type under a view, and whole numbers become numeric: such a view of another
/// program's is named, for the user to drop it and create it again after the upgrade.
void requireNoViewOnWholeNumbers(sql::Connection& connection) {
    std::vector<std::string> tables;
    for (const sql::TableDefinition* table : storedTables(connection))
        tables.push_back("'" + std::string(table->name) + "'");
    std::vector<sql::CellRow> views;
    connection
        .run(
            "SELECT DISTINCT v.relname, upper(t.relname), upper(a.attname) FROM pg_depend d"
            " JOIN pg_rewrite r ON r.oid = d.objid JOIN pg_class v ON v.oid = r.ev_class"
            " JOIN pg_class t ON t.oid = d.refobjid"
            " JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = d.refobjsubid"
            " WHERE d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_class'::regclass AND v.oid <> t.oid"
            " AND a.atttypid IN ('integer'::regtype, 'smallint'::regtype) AND t.relnamespace = current_schema()::regnamespace"
            " AND upper(t.relname) IN (" +
                join(tables, ", ") + ") ORDER BY 1, 2, 3",
            {}, &views)
        .orThrow();
    if (views.empty()) return;
    const sql::CellRow& view = views.front();
    throw DatabaseError(
        "la vista " + sql::textOf(view[0]) + " usa la columna " + sql::textOf(view[1]) + "." + sql::textOf(view[2]) +
        ", cuyo tipo pasa a numeric para que no se redondeen fracciones, y el servidor no lo cambia bajo "
        "una vista. Bórrela, abra la base de datos y vuelva a crear la vista; no se cambió nada");
}

/// On SQLite, which cannot change a table's rules, each table's statement in the schema takes this version's rules
/// in place of the previous ones, by the procedure that SQLite's documentation gives for changes that leave the stored
/// rows as they are. It names removing a rule; putting one in is as sound once every row has been found to meet it,
/// which `requireRulesMet` did. Every column, generated or not, index, trigger and view stays, and no table is built
/// anew. On PostgreSQL the rules are changed by the tables' owner.
void changeRules(sql::Connection& connection) {
    const bool postgres = connection.engine() == sql::Engine::PostgreSQL;
    if (postgres) requireNoViewOnWholeNumbers(connection);
    std::string script;
    for (const sql::TableDefinition* table : storedTables(connection)) {
        const std::string name(table->name);
        if (postgres) {
            std::vector<std::string> changes;
            for (const Field& field : table->fields) {
                if (field.type.kind == FieldKind::RowId) continue;
                changes.push_back("DROP CONSTRAINT IF EXISTS " + sql::ruleName(*table, field));
                // Whole numbers were integer, which rounds a fraction; numeric holds every integer's value.
                const FieldKind kind = field.type.kind;
                if (kind == FieldKind::Byte || kind == FieldKind::Short || kind == FieldKind::Long ||
                    kind == FieldKind::Time)
                    changes.push_back("ALTER COLUMN " + std::string(field.name) + " TYPE numeric");
                if (const std::string rule = sql::columnRule(*table, field, connection.engine()); !rule.empty())
                    changes.push_back("ADD CONSTRAINT " + sql::ruleName(*table, field) + " CHECK (" + rule + ")");
            }
            script += "ALTER TABLE " + name + " " + join(changes, ", ") + ";\n";
            continue;
        }
        std::vector<sql::CellRow> found;
        connection
            .run("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = $1", std::vector<sql::Cell>{name},
                &found)
            .orThrow();
        if (found.size() != 1) throw DatabaseError("le falta la tabla " + name);
        std::string statement = sql::textOf(found[0][0]);
        for (const Field& field : table->fields) {
            if (field.type.kind == FieldKind::RowId) continue;
            const std::string rule = sql::columnRule(*table, field, connection.engine());
            const std::size_t at = placeOfRule(statement, *table, field);
            if (rule.empty()) continue;
            if (at == std::string::npos)
                throw DatabaseError(
                    "la columna " + std::string(field.name) + " de la tabla " + name +
                    " no es como la creó Convenios, y no se le pueden poner sus reglas; no se cambió nada");
            statement.insert(at, " CONSTRAINT " + sql::ruleName(*table, field) + " CHECK (" + rule + ")");
        }
        script += "UPDATE sqlite_schema SET sql = '" + replaceAll(statement, "'", "''") +
                  "' WHERE type = 'table' AND name = '" + name + "';\n";
    }
    if (!postgres) {
        std::vector<sql::CellRow> cookie;
        connection.run("PRAGMA schema_version", {}, &cookie).orThrow();
        // Other connections see by the schema's number that it changed, and read it again.
        script = "PRAGMA writable_schema = ON;\n" + script +
                 "PRAGMA schema_version = " + std::to_string(std::stoll(sql::textOf(cookie.at(0).at(0))) + 1) +
                 ";\nPRAGMA writable_schema = RESET;\n";
    }
    connection.runScript(script + "UPDATE " + versionTable + " SET VERSION = " + std::to_string(schemaVersion))
        .orThrow();
}

bool upgradable(const std::string& version) {
    return version == "1" || version == "2" || version == "3";
}

/// How long a program waits for another that is bringing the same SQLite database to this version, as it says.
constexpr int upgradeWaitSeconds = 120;

/// Starts the upgrade's transaction. Another workstation may be doing it: on PostgreSQL the lock on the version waits
/// as any other does, and on SQLite the write lock waits up to `upgradeWaitSeconds` instead of its usual seconds.
std::unique_ptr<Transaction> beginUpgrade(sql::Connection& connection) {
    if (connection.engine() == sql::Engine::PostgreSQL) {
        auto transaction = std::make_unique<Transaction>();
        connection.runScript("LOCK TABLE " + versionTable + " IN ACCESS EXCLUSIVE MODE").orThrow();
        return transaction;
    }
    const auto waitFor = [&](int milliseconds) {
        connection.runScript("PRAGMA busy_timeout = " + std::to_string(milliseconds)).orThrow();
    };
    std::vector<sql::CellRow> usual;
    connection.run("PRAGMA busy_timeout", {}, &usual).orThrow();
    waitFor(upgradeWaitSeconds * 1000);
    try {
        auto transaction = std::make_unique<Transaction>();
        waitFor(std::stoi(sql::textOf(usual.at(0).at(0))));
        return transaction;
    } catch (const DatabaseError& error) {
        waitFor(std::stoi(sql::textOf(usual.at(0).at(0))));
        throw DatabaseError("otro programa la está llevando a la versión " + std::to_string(schemaVersion) +
                            " o escribiendo en ella, y no terminó en los " + std::to_string(upgradeWaitSeconds / 60) +
                            " minutos que se esperó (" + error.what() + "). Ábrala de nuevo en un momento");
    }
}

/// A database of a previous version is brought to this one in one transaction, or left as it was.
void upgrade(sql::Connection& connection) {
    const std::unique_ptr<Transaction> transaction = beginUpgrade(connection);
    const std::string version = storedVersion();
    if (!upgradable(version)) return;
    try {
        requireRulesMet(connection);
        changeRules(connection);
    } catch (const DatabaseError& error) {
        throw DatabaseError("Su esquema es de la versión " + version + " y no se pudo llevar a la " +
                            std::to_string(schemaVersion) + ": " + error.what());
    }
    transaction->commit();
}

void checkVersion(sql::Connection& connection) {
    if (std::ranges::count(connection.tableNames(), versionTable) == 0)
        throw DatabaseError("Contiene tablas que no son de Convenios");
    if (upgradable(storedVersion())) upgrade(connection);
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
