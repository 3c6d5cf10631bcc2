# An SQLite database of a previous version whose tables another tool made anew, in any form that SQLite's CREATE TABLE
# takes, is brought to this version with the new rules on the columns themselves: the file stays sound, SQLite sees
# every column with the name, type, default and rules it had, only the module's named rules change, and each new one is
# in force. What cannot be done is told, naming the table and the column, and nothing is changed.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# rebuild TABLE STATEMENT: another tool makes the table anew from the statement, with the rows and indexes it had.
rebuild() {
    local indexes columns
    indexes=$(ask "SELECT group_concat(sql, '; ') FROM sqlite_schema WHERE type = 'index' AND tbl_name = '$1' AND sql IS NOT NULL")
    ask "ALTER TABLE $1 RENAME TO VIEJA; $2"
    columns=$(ask "SELECT group_concat('\"' || name || '\"', ', ') FROM pragma_table_info('VIEJA')
        WHERE upper(name) IN (SELECT upper(name) FROM pragma_table_info('$1'))")
    ask "INSERT INTO $1 ($columns) SELECT $columns FROM VIEJA; DROP TABLE VIEJA; $indexes"
}

# What must not change: each table's columns as SQLite sees them, and the dump without the module's named rules and
# without the table that this version adds.
columns() { ask "SELECT m.name, x.* FROM sqlite_schema m, pragma_table_xinfo(m.name) x WHERE m.type = 'table'
    AND m.name <> 'NVLQ' ORDER BY m.name, x.cid"; }
dump() {
    sqlite3 "$database" .dump | perl -0pe '
        s/CREATE TABLE NVLQ \(.*?\);\n//s; s/CREATE UNIQUE INDEX NVLQ_.*\n//; s/(INSERT INTO KHD_ESQUEMA VALUES)\(\d\);/$1;/;
        s/(?:,\s*)?[ \t]*CONSTRAINT "[A-Z_]+\.[A-Z_0-9]+" CHECK (\((?:[^()\x27]++|\x27(?:[^\x27]|\x27\x27)*\x27|(?1))*\))//gi'
}

# shape VERSION TABLE STATEMENT BREAKING RULE: the table of that version made anew by the statement takes the new rules;
# the row BREAKING is then refused by the rule RULE.
shape() {
    previous_database sqlite "$1"
    CONVENIOS_DATABASE=$database engine-sql <fixtures/company.sql
    rebuild "$2" "$3"
    columns >columns.before
    dump >dump.before
    convenios-replay --db "$database" /dev/null 2>opening || fail "$2 as $3: $(cat opening)"
    expect "the version of $2 as $3" "SELECT VERSION FROM KHD_ESQUEMA; PRAGMA integrity_check" "4 ok"
    columns >columns.after
    cmp -s columns.before columns.after || fail "the columns of $2 as $3: $(diff columns.before columns.after)"
    dump >dump.after
    cmp -s dump.before dump.after || fail "the dump of $2 as $3: $(diff dump.before dump.after)"
    told=$(ask "$4" 2>&1) && fail "$2 as $3 took $4"
    [[ $told =~ "constraint failed: $5"( |$) ]] || fail "$2 as $3 refused $4 with $told, not $5"
}

# From SQLite's grammar of CREATE TABLE: a column's name (bare, quoted in "", ``, [] or '', in any case, holding signs),
# its type (none, of several words, with its size), its constraints (DEFAULT a signed number, a string with quotes and
# signs, or an expression; NOT NULL, COLLATE, CHECK, GENERATED, named or not), the table's constraints (after the
# columns, with or without commas between them, one of them named as the module's rule was), STRICT after the list;
# comments of both kinds and any blanks between any tokens, a comment or a string holding a column's definition.
shape 1 CPT "CREATE TABLE CPT (
    /* antes:
    CONCEPTO TEXT NOT NULL DEFAULT '' */
    CONCEPTO TEXT NOT NULL DEFAULT '' -- el código: CONCEPTO TEXT NOT NULL,
    , DESCRIPCION TEXT NOT NULL DEFAULT '',
    TIPO TEXT NOT NULL DEFAULT '')" "INSERT INTO CPT (CONCEPTO) VALUES ('10001')" CPT.CONCEPTO
shape 1 CAD "CREATE TABLE CAD (
    AGRUPACION TEXT NOT NULL DEFAULT '',
    NOTA TEXT DEFAULT 'ejemplo:
    PORCENT REAL NOT NULL DEFAULT 0',
    CONCEPTO TEXT NOT NULL DEFAULT '',
    SIGNO TEXT NOT NULL DEFAULT '''',
    PORCENT REAL NOT NULL DEFAULT 0.0)" "INSERT INTO CAD (PORCENT) VALUES (1e16)" CAD.PORCENT
shape 1 HSL "CREATE TABLE HSL (EMPLEADO TEXT NOT NULL DEFAULT '', FECHA TEXT(10), SALARIO REAL NOT NULL DEFAULT -0.0,
    FACTOR1 TEXT NOT NULL DEFAULT (''), FACTOR2 VARCHAR (20, 0) NOT NULL DEFAULT '')" \
    "INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E09', '2026/03/01')" HSL.FECHA
shape 1 CAD "CREATE TABLE CAD (AGRUPACION TEXT NOT NULL DEFAULT '', \"NOTA (vieja)\" TEXT DEFAULT 'a, b)',
    CONCEPTO TEXT NOT NULL DEFAULT '' COLLATE BINARY, SIGNO TEXT NOT NULL DEFAULT '',
    PORCENT REAL NOT NULL DEFAULT 0 CHECK (PORCENT < 1e300 /* ) */), [DOBLE)] REAL GENERATED ALWAYS AS (PORCENT * 2))" \
    "INSERT INTO CAD (CONCEPTO) VALUES ('C01 ')" CAD.CONCEPTO
shape 1 CPT "$(printf 'create\ttable CPT(concepto text not null default %s, `DESCRIPCION`\tTEXT NOT NULL DEFAULT %s,\n[TIPO] not null default %s)' "''" "''" "''")" \
    "INSERT INTO CPT (TIPO) VALUES ('1' || char(1))" CPT.TIPO
shape 1 CPT "CREATE TABLE cpt ('CONCEPTO' TEXT NOT NULL DEFAULT '', DESCRIPCION TEXT NOT NULL DEFAULT '',
    TIPO TEXT NOT NULL DEFAULT '', CONSTRAINT propia CHECK (TIPO <> 'X') UNIQUE (CONCEPTO)) STRICT" \
    "INSERT INTO CPT (CONCEPTO) VALUES ('10001')" CPT.CONCEPTO
# Tables of a version with rules, whose statement another tool wrote on one line, with tabs, in lowercase, its names
# quoted, or with a module's rule among the table's constraints.
for version in 2 3; do
    cpt=$(previous_database sqlite $version && ask "SELECT sql FROM sqlite_schema WHERE name = 'CPT'")
    shape $version CPT "$(perl -0pe 's/\n    / /g; s/ CONSTRAINT/\tCONSTRAINT/g' <<<"$cpt")" \
        "INSERT INTO CPT (CONCEPTO) VALUES ('10001')" CPT.CONCEPTO
    shape $version CPT "$(perl -0pe 's/\b(CREATE|TABLE|TEXT|NOT|NULL|DEFAULT|CONSTRAINT|CHECK|AND|OR)\b/\L$1/g;
        s/\n    ([A-Z]+) /\n    "$1" /g' <<<"$cpt")" "INSERT INTO CPT (TIPO) VALUES ('12')" CPT.TIPO
    shape $version CPT "$(perl -0pe 's/,\n    TIPO TEXT NOT NULL DEFAULT \x27\x27 (CONSTRAINT "CPT.TIPO" CHECK .*)\);/,
    TIPO TEXT NOT NULL DEFAULT \x27\x27, $1)/' <<<"$cpt")" "INSERT INTO CPT (TIPO) VALUES ('12')" CPT.TIPO
done

# What cannot be done is told, naming the table and the column, and leaves the file as it was.
while IFS='~' read -r table statement told; do
    previous_database sqlite 1
    rebuild "$table" "$statement"
    dump >dump.before
    if convenios-replay --db "$database" /dev/null 2>opening; then fail "opened with $statement"; fi
    grep -qF "Su esquema es de la versión 1 y no se pudo llevar a la 4: $told" opening || fail "$statement: $(cat opening)"
    dump >dump.after
    cmp -s dump.before dump.after || fail "changed with $statement: $(diff dump.before dump.after)"
done <<'EOF'
CPT~CREATE TABLE CPT (CONCEPTO TEXT NOT NULL DEFAULT '', DESCRIPCION TEXT NOT NULL DEFAULT '')~a la tabla CPT le falta la columna TIPO, y no se le pueden poner sus reglas; no se cambió nada
CPT~CREATE TABLE CPT (CONCEPTO TEXT NOT NULL DEFAULT '', DESCRIPCION TEXT NOT NULL DEFAULT '', TIPO TEXT GENERATED ALWAYS AS (''))~la columna TIPO de la tabla CPT no hace cumplir su regla nueva
EOF
