# After the server restarts abruptly, an idle workstation's next call is told at once that the connection was lost,
# writes nothing, and the call after it works on a new connection.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh" own-server
new_database postgresql

# Kills one of the workstation's server processes, which makes the server restart every other one, and waits until
# it answers again.
cat >restart <<'END'
#!/usr/bin/env bash
set -eu
pid=$(engine-sql "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid() LIMIT 1")
kill -9 "$pid"
for _ in $(seq 600); do
    sleep 0.1
    engine-sql "SELECT 1" >/dev/null 2>&1 && exit 0
done
exit 1
END
chmod +x restart

cat >script <<'END'
load fixtures/company.sql
load fixtures/march_novelties.sql
today 2026-04-02
start Wqrb:LiqCNV
> window Proceso de Liquidación de los Convenios
click ?Button4
> window Insertar Calendarios de Convenios
type ?GLO:CONVENIO C01
shell ./restart
click ?CallLookup:2
> message [Error en Wqrb:winSlcCnv] Error de la base de datos Se perdió la conexión con el servidor.
click ?CallLookup:2
> window Calendarios abiertos
click ?Select
click Aceptar
click Aceptar
END

CONVENIOS_DATABASE=$database timeout 120 convenios-replay --db "$database" script >transcript 2>&1 ||
    fail "the workstation did not go on: $(cat transcript)"
expect "the liquidation after the restart" "SELECT EMPLEADO, CPTCNV, VALOR FROM MLC ORDER BY CNS" \
    "E01|A1|480000 E01|D1|30000 E02|A1|50000 T02|A2|70000"
