/*
 * Brings the tables of an existing database up to the current definitions: it checks their columns
 * and owner, adds indexes, copies grants and replaces column rules. Everything starts from
 * storedTables(), which pairs the program's schema with what the database really has, so other
 * programs' tables are left out. The checks only read, and they have to run before the changes for
 * their message that nothing was changed to hold. The functions that change things open no
 * transaction themselves; undoing a half-made change is up to the caller. Failures leave as
 * exceptions.
 */
#include "data/schema_changes.h"

#include <algorithm>

#include "data/tables.h"
#include "sql/sqlite_rules.h"

namespace convenios {

// The result follows the order of schema() and points to its definitions, which the caller does
// not own. Names go through sameText() because PostgreSQL folds unquoted names to lower case. A
// defined table that the database lacks is simply left out, not reported.
std::vector<const sql::TableDefinition*> storedTables(sql::Connection& connection) {
    const std::vector<std::string> names = connection.tableNames();
    std::vector<const sql::TableDefinition*> tables;
    for (const sql::TableDefinition* table : schema())
        if (table->stored() &&
            std::ranges::any_of(names, [&](const std::string& name) { return sameText(name, table->name); }))
            tables.push_back(table);
    return tables;
}

// Asks the catalog for each table's column names in capitals and looks up every defined field
// among them. Columns that the definition does not know are ignored. The version only chooses the
// message: a column missing from NVLQ in version "2" means that the table belongs to another
// program, while in version "3" it is reported like any other.
void requireColumns(sql::Connection& connection, const std::string& version) {
    const bool postgres = connection.engine() == sql::Engine::PostgreSQL;
    for (const sql::TableDefinition* table : storedTables(connection)) {
        std::vector<sql::CellRow> rows;
        // On SQLite table_xinfo is used and not table_info, because it also lists generated and
        // hidden columns.
        connection
            .run(postgres ? "SELECT upper(column_name) FROM information_schema.columns"
                            " WHERE table_schema = current_schema() AND upper(table_name) = $1"
                          : "SELECT upper(name) FROM pragma_table_xinfo($1)",
                std::vector<sql::Cell>{std::string(table->name)}, &rows)
            .orThrow();
        for (const Field& field : table->fields) {
            if (std::ranges::any_of(rows, [&](const sql::CellRow& row) { return sql::textOf(row[0]) == field.name; }))
                continue;
            const std::string name(table->name);
            // Versions 1 and 2 had no such table; the module's own, made by a build between, has every column.
            if (table == &NVLQ.definition() && (version == "1" || version == "2"))
                throw DatabaseError(
                    "la tabla NVLQ es de otro programa, y esta versión guarda en una tabla de ese "
                    "nombre las novedades por liquidar. Cámbiele el nombre en ese programa y ábrala de "
                    "nuevo; no se cambió nada");
            throw DatabaseError("a la tabla " + name + " le falta la columna " + std::string(field.name) +
                                ", y no se le pueden poner sus reglas; no se cambió nada");
        }
    }
}

// Builds each name from the table and the key, so a key K of table T gives the index T_K. IF NOT
// EXISTS looks at the name alone: an index already called that stays as it is, whatever its
// columns.
void addMissingIndexes(sql::Connection& connection) {
    for (const sql::TableDefinition* table : storedTables(connection))
        for (const sql::Key& key : table->keys) {
            const std::string name = std::string(table->name) + "_" + std::string(key.name);
            const Status made = connection.runScript(std::string(key.unique ? "CREATE UNIQUE INDEX" : "CREATE INDEX") +
                                                     " IF NOT EXISTS " + name + " ON " + std::string(table->name) +
                                                     " (" + sql::columnList(key.columns) + ")");
            // A unique index fails when rows already repeat its key. Indexes made earlier in the
            // loop go away only if the caller rolls back.
            if (made.failed())
                throw DatabaseError("a la tabla " + std::string(table->name) + " le falta su índice " + name + " de " +
                                    sql::columnList(key.columns) + ", y no se pudo hacer (" + made.driverMessage +
                                    "); no se cambió nada");
        }
}

// PostgreSQL lets only a table's owner, or a role with the owner's rights, alter it. This finds
// out beforehand, to give a message with the table and both roles. SQLite has no roles, so there
// it returns at once.
void requireOwner(sql::Connection& connection) {
    if (connection.engine() != sql::Engine::PostgreSQL) return;
    std::vector<std::string> names;
    // At least one stored table is needed, because PostgreSQL rejects an empty IN () list.
    for (const sql::TableDefinition* table : storedTables(connection))
        names.push_back("'" + std::string(table->name) + "'");
    std::vector<sql::CellRow> others;
    // pg_has_role with USAGE also accepts a member that inherits the owner's rights, and a
    // superuser. LIMIT 1 leaves the first table by name, enough for the message.
    connection
        .run(
            "SELECT tablename, tableowner, current_user FROM pg_tables WHERE schemaname = current_schema()"
            " AND upper(tablename) IN (" +
                join(names, ", ") + ") AND NOT pg_has_role(tableowner, 'USAGE') ORDER BY 1 LIMIT 1",
            {}, &others)
        .orThrow();
    if (others.empty()) return;
    const sql::CellRow& other = others.front();
    throw DatabaseError("la tabla " + sql::textOf(other[0]) + " es del rol " + sql::textOf(other[1]) +
                        ", y solo su dueño puede cambiar sus reglas, no el rol " + sql::textOf(other[2]) +
                        ". Ábrala una vez con el rol dueño de la base de datos; no se cambió nada");
}

// Gives a table the rights that others have on the model, so that roles that work with the one can
// work with the other. The server itself writes the statements from the model's access list, such
// as GRANT SELECT ON T TO PUBLIC, and a second call runs them. The table's name goes in unquoted
// and must be a plain identifier; a model that does not exist makes the regclass cast fail, and
// this throws.
void grantLike(sql::Connection& connection, std::string_view table, std::string_view model) {
    if (connection.engine() != sql::Engine::PostgreSQL) return;
    std::vector<sql::CellRow> grants;
    // Grantee 0 stands for PUBLIC in the access list. The owner's own entries are skipped, and a
    // model that never had a grant has a null list, which gives no rows. Grants on single columns
    // are kept elsewhere and are not copied.
    connection
        .run("SELECT 'GRANT ' || a.privilege_type || ' ON " + std::string(table) +
                 " TO ' || CASE a.grantee WHEN 0 THEN 'PUBLIC' ELSE quote_ident(pg_get_userbyid(a.grantee)) END"
                 " || CASE WHEN a.is_grantable THEN ' WITH GRANT OPTION' ELSE '' END"
                 " FROM pg_class c, aclexplode(c.relacl) a WHERE c.oid = $1::regclass AND a.grantee <> c.relowner",
            std::vector<sql::Cell>{std::string(model)}, &grants)
        .orThrow();
    std::string script;
    for (const sql::CellRow& grant : grants) script += sql::textOf(grant[0]) + ";\n";
    if (!script.empty()) connection.runScript(script).orThrow();
}

namespace {

/// The whole-number columns, which a build of version 3 made numeric on PostgreSQL, and which are integer again.
std::vector<std::string> numericWholeNumbers(sql::Connection& connection) {
    // Collects each whole-number field as a quoted literal, such as 'MCH.N_CUOTA' for a Short.
    // Time belongs here because it is stored as a whole number; RowId is not included.
    std::vector<std::string> wanted;
    for (const sql::TableDefinition* table : storedTables(connection))
        for (const Field& field : table->fields)
            if (const FieldKind kind = field.type.kind; kind == FieldKind::Byte || kind == FieldKind::Short ||
                                                        kind == FieldKind::Long || kind == FieldKind::Time)
                wanted.push_back("'" + std::string(table->name) + "." + std::string(field.name) + "'");
    std::vector<sql::CellRow> rows;
    // Keeps only the columns that are numeric now. Where the types are already right the result is
    // empty, and no column is retyped.
    connection
        .run(
            "SELECT upper(c.relname) || '.' || upper(a.attname) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
            " WHERE c.relnamespace = current_schema()::regnamespace AND a.atttypid = 'numeric'::regtype"
            " AND upper(c.relname) || '.' || upper(a.attname) IN (" +
                join(wanted, ", ") + ")",
            {}, &rows)
        .orThrow();
    std::vector<std::string> columns;
    for (const sql::CellRow& row : rows) columns.push_back(sql::textOf(row[0]));
    return columns;
}

/// PostgreSQL changes no column's type under a view or rule, a generated column, a trigger's condition, a row policy
/// or a function's body that uses it: such an object of another program's is named, for the user to drop it and make
/// it again after the upgrade. Indexes, constraints and defaults the server makes again itself.
void requireNothingUses(sql::Connection& connection, const std::vector<std::string>& columns) {
    // Without columns to retype nothing can stand in the way, and the IN list below would be
    // empty.
    if (columns.empty()) return;
    std::vector<std::string> quoted;
    for (const std::string& column : columns) quoted.push_back("'" + column + "'");
    std::vector<sql::CellRow> users;
    // Each pg_depend row ties a user (classid, objid) to a table's column (refobjid, refobjsubid),
    // and the CASE turns the user into words by the catalog it lives in. An ordinary default also
    // depends on its column but finds no generated column, so its name is NULL and the outer WHERE
    // drops it. That is why the query is nested.
    connection
        .run(
            "SELECT * FROM (SELECT CASE d.classid"
            " WHEN 'pg_rewrite'::regclass THEN (SELECT CASE WHEN r.rulename <> '_RETURN' THEN 'la regla ' || r.rulename"
            " || ' de la tabla ' || v.relname WHEN v.relkind = 'm' THEN 'la vista materializada ' || v.relname"
            " ELSE 'la vista ' || v.relname END FROM pg_rewrite r JOIN pg_class v ON v.oid = r.ev_class WHERE r.oid = d.objid)"
            " WHEN 'pg_trigger'::regclass THEN (SELECT 'el disparador ' || g.tgname || ' de la tabla ' || c.relname"
            " FROM pg_trigger g JOIN pg_class c ON c.oid = g.tgrelid WHERE g.oid = d.objid)"
            " WHEN 'pg_policy'::regclass THEN (SELECT 'la política ' || p.polname || ' de la tabla ' || c.relname"
            " FROM pg_policy p JOIN pg_class c ON c.oid = p.polrelid WHERE p.oid = d.objid)"
            " WHEN 'pg_proc'::regclass THEN (SELECT 'la función ' || p.proname FROM pg_proc p WHERE p.oid = d.objid)"
            // A generated column's expression is its default, or on later servers the column itself.
            " WHEN 'pg_attrdef'::regclass THEN (SELECT 'la columna generada ' || g.attname || ' de la tabla ' || t.relname"
            " FROM pg_attrdef f JOIN pg_attribute g ON g.attrelid = f.adrelid AND g.attnum = f.adnum"
            " WHERE f.oid = d.objid AND g.attgenerated <> '')"
            " ELSE (SELECT 'la columna generada ' || g.attname || ' de la tabla ' || t.relname FROM pg_attribute g"
            " WHERE g.attrelid = d.objid AND g.attnum = d.objsubid) END AS named,"
            " upper(t.relname) || '.' || upper(a.attname) AS used"
            " FROM pg_depend d JOIN pg_class t ON t.oid = d.refobjid"
            " JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = d.refobjsubid"
            " WHERE d.refclassid = 'pg_class'::regclass AND t.relnamespace = current_schema()::regnamespace"
            " AND (d.classid IN ('pg_rewrite'::regclass, 'pg_trigger'::regclass, 'pg_policy'::regclass, 'pg_proc'::regclass,"
            " 'pg_attrdef'::regclass)"
            " OR d.classid = 'pg_class'::regclass AND d.objid = t.oid AND d.objsubid > 0)"
            " AND upper(t.relname) || '.' || upper(a.attname) IN (" +
                join(quoted, ", ") + ")) AS users WHERE named IS NOT NULL ORDER BY 2, 1",
            {}, &users)
        .orThrow();
    // Only the first user is named, by column and then by name. If there are more, the next
    // opening names the next one.
    if (users.empty()) return;
    const std::string user = sql::textOf(users.front()[0]);
    // Picks the Spanish pronoun by the article: "la vista X" gives "Bórrela", and "el disparador
    // X" gives "Bórrelo".
    const std::string it = user.starts_with("la ") ? "la" : "lo";
    throw DatabaseError(
        user + " usa la columna " + sql::textOf(users.front()[1]) +
        ", cuyo tipo vuelve a ser integer, como en las versiones 1 y 2, y el servidor no cambia el tipo "
        "de una columna en uso. Bórre" +
        it + ", abra la base de datos y vuelva a crear" + it + "; no se cambió nada");
}

/// On PostgreSQL the rules are replaced, and the whole numbers that version 3 made numeric are integer again, by the
/// tables' owner.
void changeRulesPostgres(sql::Connection& connection) {
    // Both calls come before any ALTER, so an object in the way is reported by name instead of as
    // a server error halfway through.
    const std::vector<std::string> numeric = numericWholeNumbers(connection);
    requireNothingUses(connection, numeric);
    std::string script;
    for (const sql::TableDefinition* table : storedTables(connection)) {
        std::vector<std::string> changes;
        for (const Field& field : table->fields) {
            // The row number has no rule and keeps its type.
            if (field.type.kind == FieldKind::RowId) continue;
            const std::string rule = sql::ruleName(*table, field);
            // IF EXISTS lets this work on a table that never had the rule. The old one is dropped
            // even when the field has no rule now, so that none is left over.
            changes.push_back("DROP CONSTRAINT IF EXISTS " + rule);
            // Only columns found numeric are retyped, since a change of type rewrites the table.
            // No USING is needed: PostgreSQL converts numeric to integer by assignment, and a
            // value beyond the integer range makes the statement fail.
            if (std::ranges::count(numeric, std::string(table->name) + "." + std::string(field.name)))
                changes.push_back("ALTER COLUMN " + std::string(field.name) + " TYPE integer");
            // An empty condition means that the field takes any value, so nothing is added. Adding
            // a CHECK tests the rows already there, and one that breaks it stops the script.
            if (const std::string condition = sql::columnRule(*table, field, connection.engine()); !condition.empty())
                changes.push_back("ADD CONSTRAINT " + rule + " CHECK (" + condition + ")");
        }
        // One ALTER TABLE carries all the changes of a table, so the server need not go through
        // its rows again for each column.
        script += "ALTER TABLE " + std::string(table->name) + " " + join(changes, ", ") + ";\n";
    }
    connection.runScript(script).orThrow();
}

}  // namespace

// The engines part here because SQLite's ALTER TABLE cannot change a column's type or replace its
// CHECK as PostgreSQL does. On PostgreSQL, requireOwner() should have passed first, or the ALTER
// statements are refused.
void changeRules(sql::Connection& connection) {
    if (connection.engine() == sql::Engine::PostgreSQL)
        changeRulesPostgres(connection);
    else
        sql::replaceSqliteRules(connection, storedTables(connection));
}

}  // namespace convenios
