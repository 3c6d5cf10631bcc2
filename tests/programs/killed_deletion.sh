# A process killed half-way through the deletion of a liquidation leaves all of it.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
new_database sqlite

convenios-replay --db "$database" /dev/null
# The rows outgrow the page cache, so the unfinished deletion reaches the disk. It then hangs on the message.
sqlite3 "$database" <<'SQL'
CREATE VIEW numbers AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n;
INSERT INTO MLC (CNS, CONVENIO, EMPLEADO, DESC_CPTO, DETALLE) SELECT i, 'C01', i / 100, substr(hex(zeroblob(128)), 2),
    substr(hex(zeroblob(60)), 1, 120) FROM numbers LIMIT 120000;
INSERT INTO MGL (EMPLEADO) VALUES ('1');
CREATE TRIGGER hang BEFORE DELETE ON MGL BEGIN SELECT COUNT(*) FROM numbers; END;
SQL
printf '%s\n' 'set GLO:CONVENIO C01' 'start Wqrb:DelMLC' 'type ?GLO:DELMLC Global' 'click Aceptar' 'answer OK' >script

convenios-replay --db "$database" script >/dev/null &
deleting=$!
written() { (($(stat -c %s "$database-wal" 2>/dev/null || echo 0) > 1000000)); }
for _ in $(seq 600); do
    if written; then break; fi
    sleep 0.1
done
kill -KILL $deleting
wait $deleting 2>/dev/null || true
written || fail "the deletion never reached the disk"

left=$(sqlite3 "$database" 'SELECT COUNT(*) FROM MLC; SELECT COUNT(*) FROM MGL; PRAGMA integrity_check' | xargs)
[ "$left" = "120000 1 ok" ] || fail "after the kill: $left"
