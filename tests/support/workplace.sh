# Sourced by tests that run the programs, with the build folder in $build. It moves to an empty folder that is removed
# afterwards, with links to ./fixtures and to the sample and test modules in ./plugins. A test that stops or breaks the
# server sources it with the word own-server: the test then runs again beside a server of its own, and its databases go
# with that server.
tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
own_server=${OWN_SERVER:-}
if [ "${1:-}" = own-server ] && [ -z "$own_server" ]; then OWN_SERVER=1 exec "$tests/../tools/with-postgres" bash "$0" "$build"; fi
build=$(cd "$build" && pwd)
workplace=$(mktemp -d)
databases=()

on_server() { psql -qX -v ON_ERROR_STOP=1 -h "$CONVENIOS_TEST_PG" -U admin -d postgres "${@/#/--command=}"; }

leave_workplace() {
    [ -n "$own_server" ] || for name in "${databases[@]}"; do on_server "DROP DATABASE $name WITH (FORCE)"; done
    rm -rf "$workplace"
}
trap leave_workplace EXIT

cd "$workplace"
while IFS='=' read -r name value; do
    if [ -z "$value" ]; then unset "$name"; else export "$name=${value//FOLDER/$workplace}"; fi
    [ "$name" != HOME ] || mkdir -p "${value//FOLDER/$workplace}"
done < <(grep -E '^[A-Z_]+=' "$tests/support/private.env")
export TMPDIR=$workplace PATH=$build/bin:$tests/support:$PATH
# Some transcripts quote the system's own error texts.
export LC_ALL=C.UTF-8 LANGUAGE=
ln -s "$tests/fixtures" fixtures
mkdir plugins
for module in "$build"/lib/convenios/plugins/*.DLL "$build"/tests/plugins/*.DLL; do
    [ ! -e "$module" ] || ln -s "$module" plugins/
done

# new_database sqlite|postgresql: leaves the address of an empty database in $database.
new_database() {
    local name=test_$$_$RANDOM$RANDOM
    database=$workplace/$name.db
    case $1 in sqlite) return 0 ;; postgresql) ;; *) fail "no engine called $1: sqlite or postgresql" ;; esac
    : "${CONVENIOS_TEST_PG:?no PostgreSQL server; run this through ./test or tools/with-postgres}"
    on_server "CREATE DATABASE $name STRATEGY FILE_COPY"
    databases+=("$name")
    database="postgresql://admin@/$name?host=$CONVENIOS_TEST_PG"
}

# previous_database sqlite|postgresql VERSION: leaves in $database the address of an empty database of that schema
# version, as the program of that version created it.
previous_database() {
    new_database "$1"
    CONVENIOS_DATABASE=$database engine-sql <"fixtures/previous/$2.$1.sql" >/dev/null
}

# save_database, restore_database: keep a copy of $database, which nobody may have open, and go back to it.
save_database() {
    if [[ $database != postgresql:* ]]; then sqlite3 "$database" ".backup saved.db" && return; fi
    on_server "CREATE DATABASE saved_${databases[-1]} TEMPLATE ${databases[-1]} STRATEGY FILE_COPY"
    databases=("saved_${databases[-1]}" "${databases[@]}")
}

restore_database() {
    if [[ $database != postgresql:* ]]; then rm "$database"* && cp saved.db "$database" && return; fi
    on_server "DROP DATABASE ${databases[-1]} WITH (FORCE)" \
        "CREATE DATABASE ${databases[-1]} TEMPLATE saved_${databases[-1]} STRATEGY FILE_COPY"
}

# replay LINE...: runs a script of these lines on $database, and leaves its transcript in ./transcript.
replay() {
    printf '%s\n' "$@" >script
    convenios-replay --db "$database" script >transcript || fail "$(cat transcript)"
}

# ask STATEMENT: prints its rows from $database, through the engine's own shell.
ask() { CONVENIOS_DATABASE=$database engine-sql "$1"; }

# asking STATEMENT: a script line that runs the statement on $database through the engine's own shell, as another
# program would.
asking() {
    if [[ $database = postgresql:* ]]; then
        echo "shell psql -qX -v ON_ERROR_STOP=1 '$database' -c \"${1//$'\n'/ }\""
    else
        echo "shell sqlite3 '$database' \"${1//$'\n'/ }\""
    fi
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect WHAT QUERY ROWS: the query's rows, joined by blanks, are ROWS.
expect() {
    local found
    found=$(ask "$2" | xargs)
    [ "$found" = "$3" ] || fail "$1: $2 gave $found, not $3"
}

# told WHAT FILE PATTERN...: the transcript FILE holds each pattern.
told() {
    local what=$1 file=$2
    shift 2
    for pattern in "$@"; do grep -q -- "$pattern" "$file" || fail "$what: $file says $(cat "$file")"; done
}

# office ENGINE FIXTURE...: a new database in $database with the fixtures loaded through the program.
office() {
    new_database "$1"
    shift
    printf 'load fixtures/%s\n' "$@" >office.scenario
    convenios-replay --db "$database" office.scenario
}

# slow_inserts TABLE [ROWS]: each row inserted into the table takes a while, so that a workstation keeps its
# transaction open while the other one starts. On SQLite the while is a count of that many rows, well within the time
# that the other one waits.
slow_inserts() {
    if [[ $database = postgresql:* ]]; then
        ask "CREATE FUNCTION slow() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN PERFORM pg_sleep(0.5); RETURN NULL; END';
            CREATE TRIGGER slow AFTER INSERT ON $1 FOR EACH ROW EXECUTE FUNCTION slow()"
    else
        sqlite3 "$database" "CREATE VIEW numbers AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n;
            CREATE TRIGGER slow AFTER INSERT ON $1 BEGIN SELECT COUNT(*) FROM (SELECT i FROM numbers LIMIT ${2:-3000000}); END"
    fi
}

# Script lines for two workstations: `mark NAME` leaves a mark that `await NAME` waits for (and fails when it never
# comes); `meeting` waits until both have reached it. `run_both` runs first.scenario and second.scenario at once into
# first.out and second.out, and forgets the marks of the previous pair.
mark() { echo "shell touch $1.mark"; }
await() { echo "shell for i in \$(seq 3000); do [ -e $1.mark ] && exit 0; sleep 0.01; done; exit 1"; }
meeting() {
    echo "shell touch ready.\$PPID; for i in \$(seq 3000); do [ \$(ls ready.* | wc -l) = 2 ] && exit 0; sleep 0.01; done; exit 1"
}

run_both() {
    convenios-replay --db "$database" first.scenario >first.out &
    local first=$!
    convenios-replay --db "$database" second.scenario >second.out || fail "the second run: $(cat second.out)"
    wait $first || fail "the first run: $(cat first.out)"
    rm -f ready.* ./*.mark
}

# expect_sound WHAT: every invoice is what its rows add up to, every invoiced row has its invoice, no movement row is
# there twice and no uninvoiced row stands in a closed calendar.
expect_sound() {
    local unsound
    unsound=$(ask "SELECT 'invoice ' || CNSFCT FROM FCT F WHERE VALOR <> (SELECT SUM(CASE WHEN CPT.TIPO = '1' THEN M.VALOR ELSE -M.VALOR END)
            FROM MLC M LEFT JOIN CPT ON CPT.CONCEPTO = M.CONCEPTO WHERE M.REFERENCIA2 = F.CNSFCT)
        UNION ALL SELECT 'orphan ' || CNS FROM MLC WHERE REFERENCIA2 <> '' AND REFERENCIA2 NOT IN (SELECT CNSFCT FROM FCT)
        UNION ALL SELECT 'twice ' || CNS FROM MLC GROUP BY CNS HAVING COUNT(*) > 1
        UNION ALL SELECT 'twice ' || CONVENIO || EMPLEADO || CONCEPTO FROM MLC
            GROUP BY CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, TP_TERCERO HAVING COUNT(*) > 1
        UNION ALL SELECT 'unbilled ' || CNS FROM MLC JOIN CPV USING (CONVENIO, ANO, MES, PERIODO)
            WHERE CPV.ESTADO = '1' AND COALESCE(MLC.REFERENCIA2, '') = ''")
    [ -z "$unsound" ] || fail "$1: $(echo $unsound)"
}

# Scripts of the liquidation and the closing of March. `queue CONVENIO` puts its calendar in the window's queue.
queue() {
    printf '%s\n' "click ?Button4" "type ?GLO:CONVENIO $1" "click ?CallLookup:2" "click ?Select" "click Aceptar"
}

# liquidation CONVENIO [COMMANDS BEFORE ACEPTAR]
liquidation() {
    printf '%s\n' "today 2026-04-02" "start Wqrb:LiqCNV" "$(queue "$1")" "${2:-}" "click Aceptar" "close"
}

# closing CONVENIO MODE [COMMANDS BEFORE ACEPTAR] [COMMANDS BEFORE THE ANSWER]: queues the calendar, unless CONVENIO is
# "-" because an earlier window of the script did, and closes it, answering Si when it is asked to regenerate.
closing() {
    printf '%s\n' "today 2026-04-02" "start Wqrb:CierreCNV"
    [ "$1" = - ] || queue "$1"
    printf '%s\n' "type ?GLO:F_CIERRE 31.03.2026" "type ?GLO:GEN_IMS $2" "${3:-}" "click Aceptar"
    [ -z "${4:-}" ] || printf '%s\n' "$4" "answer Si"
    echo "print ?LIST1"
}

# deletion [COMMANDS BEFORE THE ANSWER]: the whole of March's liquidation of C01.
deletion() {
    printf '%s\n' "set GLO:CONVENIO C01" "set GLO:ANO 2026" "set GLO:MES 03" "set GLO:PRD 01" "start Wqrb:DelMLC" \
        "type ?GLO:DELMLC Global" "click Aceptar" "${1:-}" "answer OK"
}

# generation TIME QUESTIONS [COMMANDS BEFORE THE LAST ANSWER]: the supply novelties of C01 in March; a rebuild has two
# questions.
generation() {
    printf '%s\n' "today 2026-03-31 $1" "start Zqrb:WinGenNVNV" "click ?CallLookup" "click Seleccionar" "row ?LIST1 C01" \
        "click Generar"
    [ "$2" = 1 ] || echo "answer Yes"
    printf '%s\n' "${3:-}" "answer Yes"
}
