#include "data/database.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <variant>

#include "data/schema_changes.h"
#include "data/tables.h"
#include "runtime/files.h"
#include "sql/patience.h"

namespace convenios {
namespace {

// 2: each column declares what it accepts. 3: what it accepts follows the kind of the column. 4: the kinds follow the
// module's reads, and codes hold the characters of an allow-list; whole numbers are integer again on PostgreSQL.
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

/// The list of the values that break the rules, written beside its place as they are found, and put there once whole.
class BrokenRulesList {
public:
    void add(const std::string& line) {
        if (count_++ == 0) first_ = line;
        if (!file_ && !failed_) open();
        if (file_) attempt([&] { file_->write(line + "\n"); });
    }

    std::size_t count() const { return count_; }
    const std::string& first() const { return first_; }
    const std::filesystem::path& place() const { return place_; }

    /// Whether the list is in its place.
    bool finish() {
        if (file_)
            attempt([&] {
                file_->close();
                replacement_->commit();
            });
        return !failed_;
    }

private:
    void open() {
        std::error_code ignored;
        std::filesystem::create_directories(place_.parent_path(), ignored);
        attempt([&] {
            // A link at its name is replaced, not followed: the list is the program's own.
            replacement_ = std::make_unique<Replacement>(place_, false);
            file_ = std::make_unique<TextFile>(replacement_->path());
            file_->write("Tabla\tFila\tColumna\tValor\tDebe ser\n");
        });
    }

    template <class Step>
    void attempt(Step step) {
        try {
            step();
        } catch (const FileError&) {
            failed_ = true;
            file_.reset();
        }
    }

    std::filesystem::path place_ = userDataFolder() / "filas-por-corregir.txt";
    std::unique_ptr<Replacement> replacement_;
    std::unique_ptr<TextFile> file_;
    std::size_t count_ = 0;
    std::string first_;
    bool failed_ = false;
};

/// A value read as it is stored: NULL, a number or a text. `kind` is SQLite's type of it, or on PostgreSQL its field's.
sql::Cell cellOf(sql::Cursor& cursor, int column, std::string_view kind) {
    if (kind == "null") return {};
    if (kind == "integer" || kind == "real") return cursor.number(column);
    return std::string(cursor.text(column));
}

/// The expression of the kind of the column's value that `cellOf` takes: SQLite's own type, or on PostgreSQL the
/// field's.
std::string kindOf(const Field& field, bool postgres) {
    const std::string name(field.name);
    if (!postgres) return "typeof(" + name + ")";
    const FieldKind kind = field.type.kind;
    const bool text = kind == FieldKind::CString || kind == FieldKind::String || kind == FieldKind::Date;
    return "CASE WHEN " + name + " IS NULL THEN 'null' ELSE '" + (text ? "text" : "real") + "' END";
}

/// Adds a line for each value that breaks the rule of its column: the table, the row by its key, the column, the
/// value and what the column takes. The rows stream, so that any number of them takes little memory.
void findBrokenRules(sql::Connection& connection, const sql::TableDefinition& table, BrokenRulesList& list) {
    const bool postgres = connection.engine() == sql::Engine::PostgreSQL;
    std::vector<const Field*> ruled;
    std::vector<std::string> tests, columns;
    for (const Field& field : table.fields) {
        const std::string rule = sql::columnRule(table, field, connection.engine());
        if (rule.empty()) continue;
        ruled.push_back(&field);
        tests.push_back("(" + rule + ") IS FALSE");
        columns.push_back("CASE WHEN " + tests.back() + " THEN 1 ELSE 0 END, " + std::string(field.name) + ", " +
                          kindOf(field, postgres));
    }
    if (ruled.empty()) return;
    const std::vector<std::string_view> identity = table.identity();
    const std::string name(table.name);
    std::string kinds;
    for (const std::string_view column : identity) kinds += ", " + kindOf(table.field(column), postgres);
    std::unique_ptr<sql::Cursor> rows;
    connection
        .open("SELECT " + sql::columnList(identity) + kinds + ", " + join(columns, ", ") + " FROM " + name + " WHERE " +
                  join(tests, " OR ") + " ORDER BY " + sql::columnList(identity),
            rows)
        .orThrow();
    const int keys = static_cast<int>(identity.size());
    while (rows->next()) {
        std::vector<std::string> key;
        for (int column = 0; column < keys; ++column)
            key.push_back(std::string(identity[column]) + " " +
                          shownValue(cellOf(*rows, column, std::string(rows->text(keys + column)))));
        for (std::size_t index = 0; index < ruled.size(); ++index) {
            const int at = 2 * keys + 3 * static_cast<int>(index);
            if (rows->text(at) != "1") continue;
            const std::string value = shownValue(cellOf(*rows, at + 1, std::string(rows->text(at + 2))));
            list.add(name + "\t" + join(key, ", ") + "\t" + std::string(ruled[index]->name) + "\t" + value + "\t" +
                     ruleText(table, *ruled[index]));
        }
    }
}

/// Throws, leaving the database as it was, when any row breaks a rule of this version: every such value is listed, in
/// a file of the user's whose place the message gives, and the first one in the message itself.
void requireRulesMet(sql::Connection& connection) {
    BrokenRulesList list;
    for (const sql::TableDefinition* table : storedTables(connection)) findBrokenRules(connection, *table, list);
    if (list.count() == 0) return;
    const bool listed = list.finish();
    const std::vector<std::string> first = split(list.first(), '\t');
    const std::string count = list.count() == 1 ? "un valor no cumple las reglas de las columnas:"
                                                : std::to_string(list.count()) +
                                                      " valores no cumplen las reglas de las columnas; el primero:";
    const std::string place = list.place().string();
    throw DatabaseError(count + " en la tabla " + first[0] + ", la fila de " + first[1] + " tiene en la columna " +
                        first[2] + " " + first[3] + ", que no es " + first[4] + ". " +
                        (listed ? "La lista de todos está en " + place : "No se pudo escribir su lista en " + place) +
                        ". Corríjalos y ábrala de nuevo; no se cambió nada");
}

bool upgradable(const std::string& version) {
    return version == "1" || version == "2" || version == "3";
}

/// The table of the novelties written after a liquidation, with the rights that the other roles have on the
/// novelties.
void makeNoveltiesAfterLiquidation(sql::Connection& connection) {
    connection.runScript(sql::creationScript(NVLQ.definition(), connection.engine())).orThrow();
    grantLike(connection, NVLQ.definition().name, NVNV.definition().name);
}

/// How long a program waits for another that is bringing the same SQLite database to this version, as it says.
constexpr int upgradeWaitSeconds = 120;

/// While it lives, SQLite waits up to `upgradeWaitSeconds` for another workstation instead of its usual seconds: for
/// the write lock as the upgrade begins, and as it commits, which in a rollback journal waits for every reader too.
class UpgradeWait {
public:
    explicit UpgradeWait(sql::Connection& connection) : connection_(connection) {
        if (connection.engine() != sql::Engine::SQLite) return;
        std::vector<sql::CellRow> usual;
        connection.run("PRAGMA busy_timeout", {}, &usual).orThrow();
        usual_ = std::stoi(sql::textOf(usual.at(0).at(0)));
        waitFor(upgradeWaitSeconds * 1000);
    }
    ~UpgradeWait() {
        if (usual_ >= 0) waitFor(usual_);
    }
    UpgradeWait(const UpgradeWait&) = delete;
    UpgradeWait& operator=(const UpgradeWait&) = delete;

    /// A wait that ran out is told with the minutes waited; any other failure as it is.
    void rethrow(const DatabaseError& error) const {
        if (usual_ < 0 || std::string_view(error.what()).find(sql::heldByAnother) == std::string_view::npos) throw;
        throw DatabaseError("otro programa la está llevando a la versión " + std::to_string(schemaVersion) +
                            ", o escribiendo o leyendo en ella, y no terminó en los " +
                            std::to_string(upgradeWaitSeconds / 60) + " minutos que se esperó (" + error.what() +
                            "). Ábrala de nuevo en un momento");
    }

private:
    void waitFor(int milliseconds) {
        (void)connection_.runScript("PRAGMA busy_timeout = " + std::to_string(milliseconds));
    }

    sql::Connection& connection_;
    int usual_ = -1;
};

/// Starts the upgrade's transaction. Another workstation may be doing it: on PostgreSQL the lock on the version waits
/// as any other does, and on SQLite as `UpgradeWait` says.
std::unique_ptr<Transaction> beginUpgrade(sql::Connection& connection) {
    auto transaction = std::make_unique<Transaction>();
    if (connection.engine() == sql::Engine::PostgreSQL)
        connection.runScript("LOCK TABLE " + versionTable + " IN ACCESS EXCLUSIVE MODE").orThrow();
    return transaction;
}

/// A database of a previous version is brought to this one in one transaction, with the table that this version
/// adds, or left as it was.
void upgrade(sql::Connection& connection) {
    const UpgradeWait wait(connection);
    try {
        const std::unique_ptr<Transaction> transaction = beginUpgrade(connection);
        const std::string version = storedVersion();
        if (!upgradable(version)) return;
        try {
            requireOwner(connection);
            requireColumns(connection, version);
            requireRulesMet(connection);
            changeRules(connection);
            addMissingIndexes(connection);
            connection.runScript("UPDATE " + versionTable + " SET VERSION = " + std::to_string(schemaVersion))
                .orThrow();
            if (!std::ranges::count(connection.tableNames(), std::string(NVLQ.definition().name)))
                makeNoveltiesAfterLiquidation(connection);
        } catch (const DatabaseError& error) {
            throw DatabaseError("Su esquema es de la versión " + version + " y no se pudo llevar a la " +
                                std::to_string(schemaVersion) + ": " + error.what());
        }
        transaction->commit();
    } catch (const DatabaseError& error) {
        wait.rethrow(error);
    }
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

/// A database of this version that lacks the table of the novelties written after a liquidation gets it, empty: what
/// was written until now is taken as liquidated. On PostgreSQL it takes a role that may create it.
void addNoveltiesAfterLiquidation(sql::Connection& connection) {
    if (std::ranges::count(connection.tableNames(), std::string(NVLQ.definition().name))) return;
    Transaction transaction;
    // Another workstation may be doing it.
    transaction.lock("Esquema NVLQ");
    if (std::ranges::count(connection.tableNames(), std::string(NVLQ.definition().name))) return;
    try {
        makeNoveltiesAfterLiquidation(connection);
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
