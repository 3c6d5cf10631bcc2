#include "data/database.h"

#include <algorithm>

#include "data/tables.h"

namespace convenios {
namespace {

constexpr int schemaVersion = 1;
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

void checkVersion(sql::Connection& connection) {
    if (std::ranges::count(connection.tableNames(), versionTable) == 0)
        throw DatabaseError("Contiene tablas que no son de Convenios");
    const auto rows = sql::session().select("SELECT VERSION FROM " + versionTable);
    const std::string version = rows->size() == 1 ? sql::textOf(rows->front().front()) : "desconocida";
    if (version != std::to_string(schemaVersion))
        throw DatabaseError(
            "Su esquema es de la versión " + version + " y este programa usa la " + std::to_string(schemaVersion));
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
        connection.adopt();
        sql::prepareCounter(movementCounter);
        return name;
    } catch (const DatabaseError& error) {
        sql::closeSession();
        throw DatabaseError("No se pudo abrir la base de datos " + sql::withoutPassword(address) + ": " + error.what());
    }
}

}  // namespace convenios
