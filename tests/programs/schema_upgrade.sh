# A database that a previous version created (schema 1, whose columns declared no rules, 2 or 3) is brought to this one
# when it is opened, with its rows, and with what other programs added: columns, generated ones too, with their own
# rules and defaults, indexes, triggers, views, tables, and the numbers its keys gave. Rows that break a rule leave it
# untouched and are all listed at once, by table, row, column and value. A second program that opens it meanwhile waits
# for the upgrade and opens it too.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

snapshot() {
    if [[ $database = postgresql:* ]]; then
        pg_dump "$database" | grep -v '^\\\(un\)\?restrict'
    else
        sqlite3 "$database" .dump
    fi
}

# Engines, the versions that took it, a row that breaks a rule of this one, and the line that lists it: table, row,
# column and value.
cases=$(
    cat <<'EOF'
both~1~INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('10001', '1')~CPT	CONCEPTO '10001'	CONCEPTO	'10001'
both~1~INSERT INTO EMP (EMPLEADO) VALUES ('E05 ')~EMP	EMPLEADO 'E05 '	EMPLEADO	'E05 '
both~12~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C09', 1e40)~NVNV	ID 6	VALOR	10000000000000000000000000000000000000000
sqlite~12~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('9', 'F' || char(9))~MLC	CNS '9'	REFERENCIA2	'F\x09'
postgresql~12~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('9', 'F' || chr(9))~MLC	CNS '9'	REFERENCIA2	'F\x09'
sqlite~12~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('10', 'E' || char(160))~MLC	CNS '10'	REFERENCIA2	'E\u00A0'
postgresql~12~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('10', 'E' || chr(160))~MLC	CNS '10'	REFERENCIA2	'E\u00A0'
sqlite~1~INSERT INTO MCH (MCPCNS, NROASIENTO, FECHACTABLE) VALUES ('V1', '1', '2026/03/15')~MCH	COMPANIA '', MCPCNS 'V1', NROASIENTO '1'	FECHACTABLE	'2026/03/15'
postgresql~12~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E09', '10000-01-01')~HSL	EMPLEADO 'E09', FECHA '10000-01-01'	FECHA	'10000-01-01'
both~123~INSERT INTO EMP (EMPLEADO) VALUES (' E06')~EMP	EMPLEADO ' E06'	EMPLEADO	' E06'
sqlite~123~UPDATE CPV SET ESTADO = char(8204) WHERE CONVENIO = 'C02'~CPV	CONVENIO 'C02', ANO '2026', MES '03', PERIODO '01'	ESTADO	'\u200C'
postgresql~123~UPDATE CPV SET ESTADO = chr(8204) WHERE CONVENIO = 'C02'~CPV	CONVENIO 'C02', ANO '2026', MES '03', PERIODO '01'	ESTADO	'\u200C'
sqlite~123~INSERT INTO CPT (CONCEPTO) VALUES ('003' || char(173))~CPT	CONCEPTO '003\u00AD'	CONCEPTO	'003\u00AD'
postgresql~123~INSERT INTO CPT (CONCEPTO) VALUES ('003' || chr(173))~CPT	CONCEPTO '003\u00AD'	CONCEPTO	'003\u00AD'
sqlite~123~INSERT INTO CPT (CONCEPTO) VALUES (CAST(x'41C3' AS TEXT))~CPT	CONCEPTO 'A\xC3'	CONCEPTO	'A\xC3'
EOF
)

for engine in sqlite postgresql; do
    for version in 1 2 3; do
        previous_database $engine $version
        cat fixtures/company.sql fixtures/march_novelties.sql | CONVENIOS_DATABASE=$database engine-sql
        # What the previous version took and this one takes too: padded flags, NULL states, an index, a trigger, a
        # table, a view and columns of the company's own, one of them generated and one with its own rule, and a key's
        # numbers of which the last was given to a row since deleted.
        if [ $engine = sqlite ]; then generated=VIRTUAL; else generated=STORED; fi
        ask "UPDATE CPT SET TIPO = '1 ' WHERE CONCEPTO IN ('001', '002'); UPDATE NVNV SET TP_TERCERO = 'T ' WHERE EMPLEADO = 'T02';
            UPDATE CPV SET ESTADO = NULL WHERE CONVENIO = 'C01' AND MES = '03';
            INSERT INTO ESE (EMPLEADO, VALOR) VALUES ('E01', 1), ('E02', 2); DELETE FROM ESE WHERE EMPLEADO = 'E02';
            CREATE INDEX EMP_PROPIO ON EMP (NOMBRE); CREATE TABLE BITACORA (EMPLEADO text); CREATE TABLE CPT_NUEVA (CONCEPTO text);
            ALTER TABLE EMP ADD COLUMN CORREO text DEFAULT 'sin@correo' CHECK (CORREO LIKE '%@%');
            UPDATE EMP SET CORREO = 'ana@correo' WHERE EMPLEADO = 'E01';
            ALTER TABLE EMP ADD COLUMN NOMBRE_COMPLETO text GENERATED ALWAYS AS (EMPLEADO || ':' || NOMBRE) $generated;
            CREATE INDEX EMP_NOMBRE_COMPLETO ON EMP (NOMBRE_COMPLETO);
            CREATE VIEW NOMBRES AS SELECT NOMBRE_COMPLETO FROM EMP"
        # Whole numbers keep their type, but for those that version 3 made numeric on PostgreSQL (below), and so
        # nothing of another program's on them stops the upgrade: a view, a trigger's condition, a row policy, a
        # generated column, an index on a function of integers, a function's body.
        [ $engine-$version = postgresql-3 ] ||
            sed -n '/^CREATE VIEW LOTES/,/;$/p' fixtures/supply_lines.sql | CONVENIOS_DATABASE=$database engine-sql
        if [ $engine = sqlite ]; then
            ask "CREATE TRIGGER EMP_BITACORA AFTER INSERT ON EMP BEGIN INSERT INTO BITACORA VALUES (NEW.EMPLEADO); END"
        else
            ask "CREATE FUNCTION bitacora() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN INSERT INTO BITACORA VALUES (NEW.EMPLEADO); RETURN NULL; END';
                CREATE TRIGGER EMP_BITACORA AFTER INSERT ON EMP FOR EACH ROW EXECUTE FUNCTION bitacora()"
            [ $version = 3 ] || ask "CREATE FUNCTION nada() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RETURN NEW; END';
                CREATE TRIGGER PRIMERA BEFORE UPDATE ON CPTV FOR EACH ROW WHEN (NEW.PRIORIDAD > 1) EXECUTE FUNCTION nada();
                CREATE POLICY PROPIAS ON FCTI USING (N_CUOTA > 0); CREATE VIEW PERMISOS AS SELECT GRUPO, A_ADI FROM KHD_PERMISO;
                ALTER TABLE CNV ADD COLUMN PLAZO_DOBLE integer GENERATED ALWAYS AS (FCTPLAZO * 2) STORED;
                CREATE FUNCTION cuota_siguiente(integer) RETURNS integer IMMUTABLE LANGUAGE sql AS 'SELECT \$1 + 1';
                CREATE INDEX CPTV_SIGUIENTE ON CPTV (cuota_siguiente(PRIORIDAD));
                CREATE FUNCTION cuotas() RETURNS bigint LANGUAGE sql BEGIN ATOMIC SELECT sum(N_CUOTA) FROM FCTI; END"
        fi
        # Version 1 took trailing blanks in every text, and this one takes them where they read right.
        [ $version != 1 ] || ask "UPDATE CNV SET DESCRIPCION = DESCRIPCION || ' ', NROCONTRATO = 'CT-7 ' WHERE CONVENIO = 'C01';
            UPDATE PRO SET TELEFONOS = '555 0101 ', EMAIL = 'ventas@clinicas.co ' WHERE IDTERCERO = 'T01';
            UPDATE EMP SET DOCTO_IDENT = '52123456 ' WHERE EMPLEADO = 'E01'; INSERT INTO LGJ (CODIGO, SALIDA) VALUES ('R1', 'archivo ');
            INSERT INTO CRG (INFORME, RENGLON, FORMATO, AGRTIPO, PRMCOL, SGDCOL) VALUES ('R1', '1', 'Campo ', 'horas ', 'Horas ', 'Marzo ')"
        save_database

        # Every row that stops the upgrade is told at once, and the database stays as it was.
        count=0
        while IFS='~' read -r engines versions row line; do
            [ "$engines" = both ] || [ "$engines" = $engine ] || continue
            [[ $versions = *$version* ]] || continue
            ask "$row"
            count=$((count + 1))
        done <<<"$cases"
        snapshot >before.sql
        if convenios-replay --db "$database" /dev/null 2>opening; then fail "opened on $engine $version"; fi
        list=$workplace/data/convenios/filas-por-corregir.txt
        grep -qF "Su esquema es de la versión $version y no se pudo llevar a la 4: $count valores no cumplen las reglas de las columnas" opening ||
            fail "on $engine $version: $(cat opening)"
        grep -qF "La lista de todos está en $list" opening || fail "the list's place on $engine $version: $(cat opening)"
        [ "$(wc -l <"$list")" = $((count + 1)) ] || fail "the list on $engine $version: $(cat "$list")"
        while IFS='~' read -r engines versions row line; do
            [ "$engines" = both ] || [ "$engines" = $engine ] || continue
            [[ $versions = *$version* ]] || continue
            grep -qF "$line	" "$list" || fail "$line is not listed on $engine $version: $(cat "$list")"
        done <<<"$cases"
        snapshot >after.sql
        cmp -s before.sql after.sql || fail "on $engine $version the database changed: $(diff before.sql after.sql | head)"

        restore_database
        convenios-replay --db "$database" /dev/null
        expect "the version on $engine $version" "SELECT VERSION FROM KHD_ESQUEMA" 4
        # The table of the novelties written after a liquidation comes after the rules, empty; a database of this
        # version that lacks it gets it too.
        expect "the new novelties on $engine $version" "SELECT COUNT(*) FROM NVLQ" 0
        ask "DROP TABLE NVLQ"
        convenios-replay --db "$database" /dev/null
        told=$(ask "INSERT INTO NVLQ (CONVENIO, EMPLEADO) VALUES ('C01', 'E01 ')" 2>&1) && fail "NVLQ has no rules on $engine"
        [[ $told = *NVLQ.EMPLEADO* ]] || fail "the rule of NVLQ.EMPLEADO on $engine $version: $told"
        told=$(ask "INSERT INTO CPT (CONCEPTO) VALUES ('10001')" 2>&1) && fail "a rule is missing on $engine $version"
        [[ $told = *CPT.CONCEPTO* ]] || fail "the rule of CPT.CONCEPTO on $engine $version: $told"
        told=$(ask "UPDATE CPT SET TIPO = '1' || chr(9) WHERE CONCEPTO = '001'" 2>&1 || true)
        [ $engine = postgresql ] || told=$(ask "UPDATE CPT SET TIPO = '1' || char(9) WHERE CONCEPTO = '001'" 2>&1 || true)
        [[ $told = *CPT.TIPO* ]] || fail "the new rule of CPT.TIPO on $engine $version: $told"
        # A fraction in a whole number: SQLite refuses it, and PostgreSQL's integer rounds it, as it always does.
        if [ $engine = sqlite ]; then
            told=$(ask "UPDATE KHD_PERMISO SET A_ADI = 0.5" 2>&1) && fail "a fraction was taken on $engine $version"
            [[ $told = *KHD_PERMISO.A_ADI* ]] || fail "the rule of KHD_PERMISO.A_ADI on $engine $version: $told"
        else
            ask "UPDATE KHD_PERMISO SET A_ADI = 0.5"
            expect "a fraction rounded on $version" "SELECT A_ADI, pg_typeof(A_ADI) FROM KHD_PERMISO" "1|integer"
            ask "UPDATE KHD_PERMISO SET A_ADI = 1"
        fi
        ask "INSERT INTO EMP (EMPLEADO) VALUES ('E05'); INSERT INTO ESE (EMPLEADO) VALUES ('E05');
            UPDATE EMP SET APELLIDO = 'Pérez ' WHERE EMPLEADO = 'E02'"
        expect "what was kept on $engine $version" "SELECT COUNT(*) FROM NVNV; SELECT EMPLEADO FROM BITACORA; SELECT MAX(ID) FROM ESE;
            SELECT COUNT(*) FROM CPT_NUEVA" "5 E05 3 0"
        expect "the company's columns on $engine $version" \
            "SELECT EMPLEADO || ':' || CORREO FROM EMP WHERE EMPLEADO IN ('E01', 'E02', 'E05') ORDER BY 1;
            SELECT NOMBRE_COMPLETO FROM NOMBRES WHERE NOMBRE_COMPLETO LIKE 'E01:%'" \
            "E01:ana@correo E02:sin@correo E05:sin@correo E01:$(ask "SELECT NOMBRE FROM EMP WHERE EMPLEADO = 'E01'")"
        told=$(ask "UPDATE EMP SET CORREO = 'sin arroba' WHERE EMPLEADO = 'E01'" 2>&1) &&
            fail "the company's own rule was lost on $engine $version"
        if [ $engine = sqlite ]; then
            expect "the company's indexes" "SELECT name FROM sqlite_schema WHERE name IN ('EMP_PROPIO', 'EMP_NOMBRE_COMPLETO') ORDER BY 1" \
                "EMP_NOMBRE_COMPLETO EMP_PROPIO"
            expect "a sound file" "PRAGMA integrity_check" ok
        else
            expect "the company's indexes" "SELECT indexname FROM pg_indexes WHERE indexname IN ('emp_propio', 'emp_nombre_completo') ORDER BY 1" \
                "emp_nombre_completo emp_propio"
        fi

        # March is liquidated and closed on what was kept: 48 hours of E01 at 10,000 and 10 of E02 at 5,000, less E01's
        # 30,000, and T02's supply of 70,000.
        replay "$(liquidation C01)" "$(closing - "Con Nomina")"
        expect "March on $engine $version" "SELECT CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03'" "C01:570000"
        [ $version != 1 ] || expect "the trailing blanks of free text and clipped codes on $engine" \
            "SELECT length(TELEFONOS) || ',' || length(EMAIL) FROM PRO WHERE IDTERCERO = 'T01';
            SELECT length(NROCONTRATO) FROM CNV WHERE CONVENIO = 'C01'; SELECT length(DOCTO_IDENT) FROM EMP WHERE EMPLEADO = 'E01';
            SELECT length(SALIDA) FROM LGJ; SELECT length(PRMCOL) || ',' || length(SGDCOL) FROM CRG" "9,19 5 9 8 6,6"
    done
done

# Two programs open a database of version 1 together while another holds it longer than a write usually waits: both
# wait, one brings it to this version and the other finds it done, and nothing is doubled.
for engine in sqlite postgresql; do
    previous_database $engine 1
    cat fixtures/company.sql | CONVENIOS_DATABASE=$database engine-sql
    if [ $engine = sqlite ]; then
        { echo "BEGIN IMMEDIATE;"; echo ".shell touch held"; sleep 7; echo "COMMIT;"; } | sqlite3 "$database" &
    else
        { echo "BEGIN; LOCK TABLE KHD_ESQUEMA IN ACCESS EXCLUSIVE MODE;"; echo "\\! touch held"; sleep 7; echo "COMMIT;"; } |
            psql -qX "$database" &
    fi
    holder=$!
    for i in $(seq 500); do [ ! -e held ] || break; sleep 0.01; done
    convenios-replay --db "$database" /dev/null 2>first &
    first=$!
    convenios-replay --db "$database" /dev/null 2>second || fail "the second on $engine: $(cat second)"
    wait $first || fail "the first on $engine: $(cat first)"
    wait $holder
    rm held
    expect "one upgrade on $engine" "SELECT VERSION FROM KHD_ESQUEMA; SELECT COUNT(*) FROM KHD_USUARIO; SELECT COUNT(*) FROM VRH" \
        "4 1 65"
done

# A database of version 3 keeps its rows, and on PostgreSQL its whole numbers, which that version made numeric, are
# integer again: other programs' arithmetic and functions see integers.
for engine in sqlite postgresql; do
    previous_database $engine 3
    cat fixtures/company.sql fixtures/march_novelties.sql | CONVENIOS_DATABASE=$database engine-sql
    ask "INSERT INTO FCTI (CNSFCT, N_CUOTA) VALUES ('F1', 1), ('F2', 2)"
    if [ $engine = postgresql ]; then
        # What the server would not change the type under stops the upgrade, named, and leaves it as it was. An index
        # on a function it makes again.
        ask "CREATE FUNCTION doble(numeric) RETURNS numeric IMMUTABLE LANGUAGE sql AS 'SELECT \$1 * 2';
            CREATE INDEX CNV_DOBLE ON CNV (doble(FCTPLAZO))"
        save_database
        while IFS='~' read -r object told; do
            ask "$object"
            if convenios-replay --db "$database" /dev/null 2>opening; then fail "opened under $told"; fi
            grep -qF "Su esquema es de la versión 3 y no se pudo llevar a la 4: $told" opening || fail "$told: $(cat opening)"
            expect "the version under $told" "SELECT VERSION FROM KHD_ESQUEMA" 3
            restore_database
        done <<'EOF'
CREATE VIEW PERMISOS AS SELECT GRUPO, A_ADI FROM KHD_PERMISO~la vista permisos usa la columna KHD_PERMISO.A_ADI, cuyo tipo vuelve a ser integer
CREATE MATERIALIZED VIEW CUOTAS AS SELECT N_CUOTA FROM FCTI~la vista materializada cuotas usa la columna FCTI.N_CUOTA
CREATE TABLE PEDIDO (N integer); CREATE RULE COPIA AS ON INSERT TO PEDIDO DO ALSO UPDATE KHD_PERMISO SET A_ADI = NEW.N~la regla copia de la tabla pedido usa la columna KHD_PERMISO.A_ADI
ALTER TABLE CNV ADD COLUMN PLAZO_DOBLE integer GENERATED ALWAYS AS (FCTPLAZO * 2) STORED~la columna generada plazo_doble de la tabla cnv usa la columna CNV.FCTPLAZO
CREATE FUNCTION nada() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RETURN NEW; END'; CREATE TRIGGER PRIMERA BEFORE UPDATE ON CPTV FOR EACH ROW WHEN (NEW.PRIORIDAD > 1) EXECUTE FUNCTION nada()~el disparador primera de la tabla cptv usa la columna CPTV.PRIORIDAD
CREATE POLICY PROPIAS ON FCTI USING (N_CUOTA > 0)~la política propias de la tabla fcti usa la columna FCTI.N_CUOTA
CREATE FUNCTION cuotas() RETURNS bigint LANGUAGE sql BEGIN ATOMIC SELECT sum(N_CUOTA) FROM FCTI; END~la función cuotas usa la columna FCTI.N_CUOTA
EOF
    fi
    convenios-replay --db "$database" /dev/null
    expect "the version from 3 on $engine" "SELECT VERSION FROM KHD_ESQUEMA" 4
    expect "integer arithmetic from 3 on $engine" "SELECT sum(N_CUOTA) / count(*) FROM FCTI" 1
    if [ $engine = postgresql ]; then
        expect "no numeric whole numbers" "SELECT count(*) FROM information_schema.columns WHERE table_schema = 'public'
            AND data_type = 'numeric'; SELECT indexname FROM pg_indexes WHERE indexname = 'cnv_doble'" "0 cnv_doble"
        ask "CREATE FUNCTION cuota_siguiente(integer) RETURNS integer LANGUAGE sql AS 'SELECT \$1 + 1'"
        expect "a function of integers" "SELECT cuota_siguiente(N_CUOTA) FROM FCTI ORDER BY 1" "2 3"
    fi
    replay "$(liquidation C01)" "$(closing - "Con Nomina")"
    expect "March from 3 on $engine" "SELECT CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03'" "C01:570000"
done
