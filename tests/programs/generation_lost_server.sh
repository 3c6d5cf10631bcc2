# When the server stops in the middle of a novelty generation, the clerk's last message says that none of the lines
# found was taken, and the run log tells why.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh" own-server
office postgresql company.sql

# 3,000 free lines of C01, and the novelty of the 1,500th takes for ever.
psql -qX -v ON_ERROR_STOP=1 "$database" <<'SQL'
INSERT INTO MCH (COMPANIA, MCPCNS, NROASIENTO, CONVENIO, MNJ_CONVENIO, FECHACTABLE)
    SELECT '01', 'V1', '' || i, 'C01', 'F', '2026-03-10' FROM generate_series(1, 3000) i;
CREATE FUNCTION slow() RETURNS trigger LANGUAGE plpgsql
    AS 'BEGIN IF NEW.NROASIENTO = ''1500'' THEN PERFORM pg_sleep(100); END IF; RETURN NEW; END';
CREATE TRIGGER slow BEFORE INSERT ON NVNV FOR EACH ROW EXECUTE FUNCTION slow();
SQL
generation 10:30:00 1 >script

convenios-replay --db "$database" script >transcript &
until [ -n "$(ask "SELECT 1 FROM pg_stat_activity WHERE wait_event = 'PgSleep'")" ]; do
    kill -0 $! || fail "the generation ended too soon: $(cat transcript)"
    sleep 0.05
done
kill -QUIT "$(head -n 1 "$CONVENIOS_TEST_PG/data/postmaster.pid")"
wait $! || true

grep '^message' transcript | tail -n 1 |
    grep -qx 'message \[Generación de Novedades de Suministros\] Proceso NO Terminado: no se tomaron todas las líneas.\\nC01 2026 03 01: se tomaron 0 de las 3000 líneas encontradas.' ||
    fail "the clerk was told: $(cat transcript)"
grep -q '^log .*Se perdió la conexión' transcript || fail "the run log said: $(cat transcript)"
! grep -q 'pipeline mode' transcript || fail "the reason was lost: $(cat transcript)"
