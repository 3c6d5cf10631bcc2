# With the server stopped, one action gives one message, in Spanish, though the form that it opened and the window
# under it both lose their connection.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh" own-server
new_database postgresql

cat >script <<'END'
load fixtures/company.sql
load fixtures/march_movement.sql
set GLO:CONVENIO C01
set GLO:ANO 2026
set GLO:MES 03
set GLO:PRD 01
set EMPV:EMPLEADO E01
start Wqrb:LiqMLC
shell kill -INT "$(head -n 1 "$CONVENIOS_TEST_PG/data/postmaster.pid")"; for i in $(seq 300); do [ -e "$CONVENIOS_TEST_PG/data/postmaster.pid" ] || exit 0; sleep 0.1; done; exit 1
click Insertar
END
CONVENIOS_DATABASE=$database convenios-replay --db "$database" script >transcript 2>&1 || fail "$(cat transcript)"
[ "$(grep -c '^message' transcript)" = 1 ] || fail "not one message: $(cat transcript)"
told "the lost server" transcript "^message .*Se perdió la conexión con el servidor.$"
