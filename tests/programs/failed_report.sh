# A report whose read stops, through a statement_timeout or a connection ended under it, is told in Spanish, opens no
# preview and leaves the earlier file of its rows as it was.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# The hours report by employee of March into the file horas.syt, which holds "antes" from an earlier run. Reading its
# employees takes for ever in the fetches of the rows that stream, and only there.
prepare() {
    office postgresql company.sql hours.sql
    ask "ALTER TABLE EMP RENAME TO EMPLOYEES;
        CREATE VIEW EMP AS SELECT * FROM EMPLOYEES WHERE CASE WHEN current_query() LIKE 'FETCH%' THEN pg_sleep(100) IS NULL ELSE TRUE END"
    echo antes >horas.syt
    printf '%s\n' "set GLO:FILTRADO \"MLC.MES = '03'\"" "set GLO:ORDEN MLC.CONVENIO,MLC.EMPLEADO,MLC.CONCEPTO" \
        "start Wqrb:RptCompNmMLC" "type ?DESTINO Archivo" "type ?TMPFILE horas" "click ?OK" >script
}

# failed WHAT TOLD: the user read TOLD, and nothing else came of the report.
failed() {
    told "$1" transcript "^stop Error de la base de datos $2 SELECT \* FROM MLC,EMP"
    ! grep -q "^window Vista previa" transcript || fail "$1: a preview opened: $(cat transcript)"
    ! grep "^stop\|^message" transcript | grep -q "canceling\|terminat\|server" || fail "$1: $(cat transcript)"
    [ "$(cat horas.syt)" = antes ] || fail "$1: horas.syt holds $(cat horas.syt)"
    [ -z "$(find . -name 'horas.syt?*')" ] || fail "$1: part of a file was left"
}

prepare
PGOPTIONS="-c statement_timeout=1s" convenios-replay --db "$database" script >transcript
failed "statement_timeout" "El servidor canceló la lectura porque tardaba más de lo que permite a una sentencia."

prepare
convenios-replay --db "$database" script >transcript &
until [ -n "$(ask "SELECT 1 FROM pg_stat_activity WHERE datname = current_database() AND wait_event = 'PgSleep'")" ]; do
    kill -0 $! || fail "the report ended too soon: $(cat transcript)"
    sleep 0.05
done
ask "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() AND wait_event = 'PgSleep'" >/dev/null
wait $!
failed "its connection ended" "Se perdió la conexión con el servidor."
