# An SQLite file restored, replaced or deleted under an instance that waits for its clerk: the instance has left no
# log at the path, so the file there stays what it is for the next instance, and the waiting one is told at its next
# write.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

moved="El archivo de la base de datos [^ ]*\.db se borró o se cambió por otro mientras el programa lo tenía abierto"

# waiting_instance: A liquidates March of C01, 4 rows of 630,000, and waits until the file has changed under it; then
# it tries to close March.
waiting_instance() {
    printf '%s\n' "$(liquidation C01)" "$(mark liquidated)" "$(await changed)" "$(closing - "Con Nomina")" >first.scenario
    convenios-replay --db "$database" first.scenario >first.out &
    waiting=$!
    for i in $(seq 3000); do [ -e liquidated.mark ] && break; sleep 0.01; done
    [ -e liquidated.mark ] || fail "the first instance never liquidated: $(cat first.out)"
}

# second_instance SEEN SCRIPT LINES...: B opens the file at the path, finds the row SEEN in what it first reads and
# works on it while A still waits; A goes on then.
second_instance() {
    local seen=$1
    shift
    printf '%s\n' "$@" >second.scenario
    convenios-replay --db "$database" second.scenario >second.out || fail "the second instance: $(cat second.out)"
    [ "$(grep -m 1 '^row ' second.out)" = "row $seen" ] || fail "the second instance saw: $(cat second.out)"
    touch changed.mark
    wait $waiting || fail "the first instance: $(cat first.out)"
    told "the waiting instance" first.out "$moved" "Proceso NO Terminado Satisfactoriamente"
    rm -f ./*.mark
}

movement() { ask "SELECT CONVENIO, EMPLEADO, CAST(VALOR AS INTEGER) FROM MLC ORDER BY 1, 2, 3" | xargs; }

# The copy from before the liquidation moved over the path: B sees none of A's rows, and the file keeps what B wrote.
office sqlite company.sql march_novelties.sql
sqlite3 "$database" ".backup older.db"
waiting_instance
mv older.db "$database"
second_instance 0 "query SELECT COUNT(*) FROM MLC" "$(liquidation C02)"
expect "the restored copy" "PRAGMA integrity_check" "ok"
[ "$(movement)" = "C02|E04|60000" ] || fail "the restored copy holds: $(movement)"
expect "the restored copy" "SELECT COUNT(*) FROM FCT" "0"

# A copy worked on since it was taken: its own pages stay whole.
office sqlite company.sql march_novelties.sql
sqlite3 "$database" ".backup older.db"
sqlite3 older.db "UPDATE EMP SET APELLIDO = 'Restaurado' WHERE EMPLEADO = 'E04'; VACUUM"
waiting_instance
mv older.db "$database"
second_instance "Restaurado | 0" "query SELECT APELLIDO, (SELECT COUNT(*) FROM MLC) FROM EMP WHERE EMPLEADO = 'E04'" \
    "$(liquidation C02)"
expect "the copy worked on" "PRAGMA integrity_check" "ok"
[ "$(movement)" = "C02|E04|60000" ] || fail "the copy worked on holds: $(movement)"

# The file alone deleted, beside the log and its index: B makes a new database at the path, which is sound.
office sqlite company.sql march_novelties.sql
waiting_instance
rm "$database"
[ -e "$database-wal" ] && [ -e "$database-shm" ] || fail "the log or its index went with the file"
second_instance 0 "load fixtures/company.sql" "query SELECT COUNT(*) FROM MLC"
expect "the new file" "PRAGMA integrity_check" "ok"
expect "the new file" "SELECT COUNT(*) FROM EMP WHERE EMPLEADO = 'E04'" "1"

# Another program writes while a report reads one moment, which keeps the log from being emptied: the report empties
# it as it ends.
office sqlite company.sql hours.sql
echo "UPDATE EMP SET NOMBRE = 'Otra' WHERE EMPLEADO = 'E01'" >other.sql
printf '%s\n' "set GLO:FILTRADO \"MLC.MES = '03'\"" "set GLO:ORDEN MLC.CONVENIO,MLC.EMPLEADO,MLC.CONCEPTO" \
    "start Wqrb:RptCompNmMLC" "type ?DESTINO Archivo" "type ?TMPFILE horas" \
    "before \"FROM MLC,EMP\" \"sqlite3 $database < other.sql\"" \
    "click ?OK" "shell stat -c %s $database-wal" "close" >script
convenios-replay --db "$database" script >transcript || fail "the report: $(cat transcript)"
told "the report's moment" transcript "^out 0$"
expect "the other program's write" "SELECT NOMBRE FROM EMP WHERE EMPLEADO = 'E01'" "Otra"
