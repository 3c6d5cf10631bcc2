# PostgreSQL connections given back, and a program that goes on over the one connection it has: a lost rows'
# connection leaves no connection behind on the server, and a role that the server allows too few connections for
# another one reads its reports over its own.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

office postgresql company.sql hours.sql
role=clerk_$$
on_server "CREATE ROLE $role LOGIN"
ask "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO $role;
    GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO $role;
    INSERT INTO KHD_USUARIO (USUARIO, GRUPO, COMPANIA) VALUES ('$role', 'ADM', '01')"
clerk=${database/admin@/$role@}
connections="SELECT COUNT(*) FROM pg_stat_activity WHERE usename = '$role' AND pid <> pg_backend_pid()"
# The rows' connection is the program's latest.
echo "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '$role' AND pid <> pg_backend_pid() ORDER BY backend_start DESC LIMIT 1" >end.sql
printf '%s\n' "UPDATE MLC SET VALOR = VALOR + 1 WHERE CNS = '1'" >raise.sql

# report [LINE]: the hours report of March into horas.syt, the line before it reads its rows.
report() {
    printf '%s\n' "set GLO:FILTRADO \"MLC.MES = '03'\"" "set GLO:ORDEN MLC.CONVENIO,MLC.EMPLEADO,MLC.CONCEPTO" \
        "start Wqrb:RptCompNmMLC" "type ?DESTINO Archivo" "type ?TMPFILE horas" "${1:-}" "click ?OK"
}
# E01's wage in the last file, which starts at 1,000,000.
wage() { read-export horas.syt | awk -F'|' '$6 == "E01" && $12 == "001" { print $17 }'; }

# Six reports, the rows' connection ended under four of them: each of those is told, and the server keeps the
# program's own connection and its rows' one, which is made again by the next report that reads rows.
{
    for round in 1 2 3 4 5 6; do
        if [ $round = 1 ] || [ $round = 6 ]; then report; echo close; else report "before \"FROM MLC,EMP\" \"engine-sql < end.sql >/dev/null\""; fi
        echo "shell engine-sql \"$connections\""
    done
} >script
CONVENIOS_DATABASE=$clerk convenios-replay --db "$clerk" script >transcript || fail "$(cat transcript)"
[ "$(grep -c '^stop .*Se perdió la conexión con el servidor' transcript)" = 4 ] || fail "the ended ones: $(cat transcript)"
[ "$(grep '^out' transcript | xargs)" = "out 2 out 1 out 1 out 1 out 1 out 2" ] || fail "connections: $(cat transcript)"

# Allowed two, of which another program takes the rows' one: the reports are read over the program's own.
on_server "ALTER ROLE $role CONNECTION LIMIT 2"
{
    report; echo close
    echo "shell engine-sql < end.sql >/dev/null"
    echo "shell setsid psql -qX '$clerk' -c 'SELECT pg_sleep(60)' >/dev/null 2>&1 &"
    echo "shell until [ \"\$(engine-sql \"$connections AND wait_event = 'PgSleep'\")\" = 1 ]; do sleep 0.05; done"
    report "shell psql -qX '$database' -f raise.sql"; echo close
    report; echo close
} >script
CONVENIOS_DATABASE=$database convenios-replay --db "$clerk" script >transcript || fail "$(cat transcript)"
! grep -q "^stop\|^message" transcript || fail "the slot taken: $(cat transcript)"
[ "$(wage)" = 1000001 ] || fail "the slot taken: E01 earns $(wage)"
ask "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() AND wait_event = 'PgSleep'" >/dev/null

# Allowed one: the program starts and works over it.
on_server "ALTER ROLE $role CONNECTION LIMIT 1"
{ report "shell psql -qX '$database' -f raise.sql"; echo close; } >script
convenios-replay --db "$clerk" script >transcript || fail "one connection: $(cat transcript)"
! grep -q "^stop\|^message" transcript || fail "one connection: $(cat transcript)"
[ "$(wage)" = 1000002 ] || fail "one connection: E01 earns $(wage)"
