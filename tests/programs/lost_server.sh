# When the server stops in the middle of a report the user gets an error, and neither pages nor a file.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh" own-server
new_database postgresql

# The last of 3,001 employees has a concept of their own, and reading that concept takes for ever.
cat >script <<'END'
load fixtures/company.sql
shell psql -qX "$DATABASE" -f slow.sql
start Wqrb:WinDisHoras
type ?GLO:CONVENIO C01
type ?GLO:F_D 01.03.2026
type ?GLO:F_H 31.03.2026
click Clasificacion
click "Continuar con Informe"
type ?DESTINO Archivo
type ?TMPFILE horas
click ?OK
END
cat >slow.sql <<'END'
INSERT INTO EMP (EMPLEADO) SELECT 'F' || i FROM generate_series(1000, 4000) i;
INSERT INTO MLC (CNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, VALOR, TP_TERCERO, F_LIQ)
    SELECT i, 'C01', '2026', '03', '01', 'F' || i, CASE i WHEN 4000 THEN '002' ELSE '001' END, 1, 'E', '2026-03-31'
    FROM generate_series(1000, 4000) i;
ALTER TABLE CPT RENAME TO CONCEPTS;
CREATE VIEW CPT AS SELECT * FROM CONCEPTS
    WHERE CASE WHEN CONCEPTO = '002' AND current_query() LIKE '%$1%' THEN pg_sleep(100) IS NULL ELSE TRUE END;
END

DATABASE=$database convenios-replay --db "$database" script >transcript &
until [ -n "$(ask "SELECT 1 FROM pg_stat_activity WHERE wait_event = 'PgSleep'")" ]; do
    kill -0 $! || fail "the report ended too soon: $(cat transcript)"
    sleep 0.05
done
[ -n "$(find . -iname '*.wmf' | head -n 1)" ] || fail "no page had been made yet"
kill -QUIT "$(head -n 1 "$CONVENIOS_TEST_PG/data/postmaster.pid")"
wait $!

tail -n 1 transcript | grep -q '^message .*Se perdió la conexión' || fail "the user saw: $(cat transcript)"
! grep -q 'pipeline mode' transcript || fail "the reason was lost: $(cat transcript)"
[ -z "$(find . -iname '*.wmf' -o -name 'horas*')" ] || fail "part of the report was left"
