# A database of the previous version, whose columns declared no rules, is brought to this one when it is opened, with
# its rows, its own indexes and triggers and the numbers its keys gave; one row that breaks a rule leaves it untouched
# and is named, by table, row and column.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# The previous version had the same tables, without the rules.
downgrade() {
    if [[ $database = postgresql:* ]]; then
        ask "DO \$\$ DECLARE r record; BEGIN
            FOR r IN SELECT conrelid::regclass AS t, conname FROM pg_constraint WHERE contype = 'c' AND connamespace = 'public'::regnamespace
            LOOP EXECUTE format('ALTER TABLE %s DROP CONSTRAINT %I', r.t, r.conname); END LOOP; END \$\$"
    else
        sqlite3 "$database" .dump | sed -E 's/ CONSTRAINT "[^"]*" CHECK \(.*\)(,|\);)$/\1/' | sqlite3 previous.db
        mv previous.db "$database"
    fi
    ask "UPDATE KHD_ESQUEMA SET VERSION = 1; DROP TABLE NVLQ"
}

snapshot() {
    if [[ $database = postgresql:* ]]; then
        pg_dump "$database" | grep -v '^\\\(un\)\?restrict'
    else
        sqlite3 "$database" .dump
    fi
}

# Engines, a row that breaks a rule, and what the user is told of it.
cases=$(
    cat <<'EOF'
both~INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('10001', '1')~en la tabla CPT, la fila de CONCEPTO '10001' tiene en la columna CONCEPTO un valor que no es un texto de hasta 4 caracteres sin blancos al final
both~INSERT INTO EMP (EMPLEADO) VALUES ('E05 ')~en la tabla EMP, la fila de EMPLEADO 'E05 ' tiene en la columna EMPLEADO
both~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C09', 'Infinity')~en la tabla NVNV, la fila de ID '6' tiene en la columna VALOR un valor que no es un número finito
sqlite~INSERT INTO MCH (MCPCNS, NROASIENTO, FECHACTABLE) VALUES ('V1', '1', '2026/03/15')~en la tabla MCH, la fila de COMPANIA '', MCPCNS 'V1', NROASIENTO '1' tiene en la columna FECHACTABLE un valor que no es una fecha escrita como 2026-03-31
EOF
)

for engine in sqlite postgresql; do
    new_database $engine
    convenios-replay --db "$database" /dev/null
    cat fixtures/company.sql fixtures/march_novelties.sql | CONVENIOS_DATABASE=$database engine-sql
    downgrade
    # What the previous version took and this one takes too: padded flags, NULL states, a trigger and an index of the
    # company's own, and a key's numbers of which the last was given to a row since deleted.
    ask "UPDATE CPT SET TIPO = '1 ' WHERE CONCEPTO IN ('001', '002'); UPDATE NVNV SET TP_TERCERO = 'T ' WHERE EMPLEADO = 'T02';
        UPDATE CPV SET ESTADO = NULL WHERE CONVENIO = 'C01' AND MES = '03';
        INSERT INTO ESE (EMPLEADO, VALOR) VALUES ('E01', 1), ('E02', 2); DELETE FROM ESE WHERE EMPLEADO = 'E02';
        CREATE INDEX EMP_PROPIO ON EMP (NOMBRE); CREATE TABLE BITACORA (EMPLEADO text);
        ALTER TABLE EMP ADD COLUMN CORREO text DEFAULT 'sin-correo'; UPDATE EMP SET CORREO = 'ana@correo' WHERE EMPLEADO = 'E01'"
    if [ $engine = sqlite ]; then
        ask "CREATE TRIGGER EMP_BITACORA AFTER INSERT ON EMP BEGIN INSERT INTO BITACORA VALUES (NEW.EMPLEADO); END"
    else
        ask "CREATE FUNCTION bitacora() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN INSERT INTO BITACORA VALUES (NEW.EMPLEADO); RETURN NULL; END';
            CREATE TRIGGER EMP_BITACORA AFTER INSERT ON EMP FOR EACH ROW EXECUTE FUNCTION bitacora()"
    fi
    save_database

    while IFS='~' read -r engines row told; do
        [ "$engines" = both ] || [ "$engines" = $engine ] || continue
        restore_database
        ask "$row"
        snapshot >before.sql
        if convenios-replay --db "$database" /dev/null 2>opening; then fail "opened on $engine with $row"; fi
        grep -qF "Su esquema es de la versión 1 y no se pudo llevar a la 2: $told" opening ||
            fail "on $engine, $row: $(cat opening)"
        snapshot >after.sql
        cmp -s before.sql after.sql || fail "on $engine, $row changed the database: $(diff before.sql after.sql | head)"
    done <<<"$cases"

    restore_database
    convenios-replay --db "$database" /dev/null
    expect "the version on $engine" "SELECT VERSION FROM KHD_ESQUEMA" 2
    # The table of the novelties written after a liquidation comes after the rules, empty; a database of this version
    # that lacks it gets it too.
    expect "the new novelties on $engine" "SELECT COUNT(*) FROM NVLQ" 0
    ask "DROP TABLE NVLQ"
    convenios-replay --db "$database" /dev/null
    told=$(ask "INSERT INTO NVLQ (CONVENIO, EMPLEADO) VALUES ('C01', 'E01 ')" 2>&1) && fail "NVLQ has no rules on $engine"
    [[ $told = *NVLQ.EMPLEADO* ]] || fail "the rule of NVLQ.EMPLEADO on $engine: $told"
    told=$(ask "INSERT INTO CPT (CONCEPTO) VALUES ('10001')" 2>&1) && fail "a rule is missing on $engine"
    [[ $told = *CPT.CONCEPTO* ]] || fail "the rule of CPT.CONCEPTO on $engine: $told"
    ask "INSERT INTO EMP (EMPLEADO) VALUES ('E05'); INSERT INTO ESE (EMPLEADO) VALUES ('E05')"
    expect "what was kept on $engine" "SELECT COUNT(*) FROM NVNV; SELECT EMPLEADO FROM BITACORA; SELECT MAX(ID) FROM ESE" "5 E05 3"
    # So is a column that another program added, with its values and its default.
    expect "the company's column on $engine" "SELECT EMPLEADO || ':' || CORREO FROM EMP WHERE EMPLEADO IN ('E01', 'E02', 'E05') ORDER BY 1" \
        "E01:ana@correo E02:sin-correo E05:sin-correo"
    if [ $engine = sqlite ]; then
        expect "the company's index" "SELECT name FROM sqlite_schema WHERE name = 'EMP_PROPIO'" EMP_PROPIO
    else
        expect "the company's index" "SELECT indexname FROM pg_indexes WHERE indexname = 'emp_propio'" emp_propio
    fi

    # March is liquidated and closed on what was kept: 48 hours of E01 at 10,000 and 10 of E02 at 5,000, less E01's
    # 30,000, and T02's supply of 70,000.
    replay "$(liquidation C01)" "$(closing - "Con Nomina")"
    expect "March on $engine" "SELECT CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03'" "C01:570000"
done
