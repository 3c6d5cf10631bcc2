# While another program holds March's calendar, the closing, the liquidation, the deletion and the generation each
# wait a bounded time, tell the user that the data is in use, and write nothing to it; the closing goes on with the next
# calendar, and once the first is let go, closes it too.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
export PGOPTIONS="-c lock_timeout=1s" CONVENIOS_LOCK_TIMEOUT=1000

# hold: another program takes the calendar, as the program itself would, and keeps it until `let_go`.
hold() {
    mkfifo other.fifo
    if [[ $database = postgresql:* ]]; then
        psql -qX "$database" <other.fifo >/dev/null &
        holder=$!
        exec 9>other.fifo
        echo "BEGIN; SELECT 1 FROM CPV WHERE CONVENIO = 'C01' AND MES = '03' FOR UPDATE;" >&9
    else
        # It waits out the test's own looks at the lock.
        sqlite3 -cmd ".timeout 10000" "$database" <other.fifo &
        holder=$!
        exec 9>other.fifo
        echo "BEGIN IMMEDIATE;" >&9
    fi
    for _ in $(seq 200); do
        held && return 0
        sleep 0.05
    done
    fail "the other program never held the calendar"
}

held() {
    if [[ $database = postgresql:* ]]; then
        # Its row lock gives it a transaction number.
        [ -n "$(ask "SELECT 1 FROM pg_stat_activity WHERE datname = current_database()
            AND state = 'idle in transaction' AND backend_xid IS NOT NULL")" ]
    else
        ! sqlite3 "$database" "BEGIN IMMEDIATE; ROLLBACK" 2>/dev/null
    fi
}

# let_go: the other program ends, and its transaction with it.
let_go() {
    exec 9>&-
    wait $holder
    rm other.fifo
}

written() {
    ask "SELECT (SELECT COUNT(*) FROM MLC), (SELECT SUM(VALOR) FROM MLC), (SELECT COUNT(*) FROM FCT WHERE CONVENIO = 'C01'),
        (SELECT COUNT(*) FROM NVNV), (SELECT COUNT(*) FROM MCH WHERE LOTE_SUMINISTRO LIKE 'C01%')"
}

busy="Otro usuario tiene ocupados estos datos; inténtelo de nuevo en un momento."

for engine in sqlite postgresql; do
    office $engine company.sql march_movement.sql supply_lines.sql
    before=$(written)
    hold
    # On SQLite the other program holds the whole database, C02 too.
    closing C01 "Con Nomina" "$(queue C02)" >closing.scenario
    convenios-replay --db "$database" closing.scenario >closing.out
    told "a held closing on $engine" closing.out \
        "message \[Revise\] El calendario C01 2026 03 01 no se cerró.\\\\n.*$busy.*\\\\nNo se escribió nada." \
        "Calendario no Terminado QCNV:convenio C01 .*$busy" "Proceso NO Terminado Satisfactoriamente" \
        "^row C01 | 2026 | 03 | 01 |  |"
    if [ $engine = postgresql ]; then
        ! grep -q "^row C02" closing.out || fail "a held closing on $engine kept C02 queued: $(cat closing.out)"
        expect "a held closing on $engine" "SELECT CONVENIO, ESTADO FROM CPV WHERE MES = '03' ORDER BY 1" "C01| C02|1"
    else
        told "a held closing on $engine" closing.out "El calendario C02 2026 03 01 no se cerró" "^row C02 | 2026 | 03 | 01 |  |"
    fi
    liquidation C01 >liquidation.scenario
    convenios-replay --db "$database" liquidation.scenario >liquidation.out
    told "a held liquidation on $engine" liquidation.out \
        "message \[No se pudo ejecutar\] El calendario C01 2026 03 01 no se liquidó.\\\\n.*$busy.*\\\\nNo se escribió nada."
    deletion >deletion.scenario
    convenios-replay --db "$database" deletion.scenario >deletion.out
    told "a held deletion on $engine" deletion.out "message \[Borrando Liquidacion\] No se borró la liquidación.\\\\n.*$busy"
    # A longer wait is told as it goes on, and the engine's own words go to the run log alone.
    closing C01 "Con Nomina" "later 2.5 status" >waiting.scenario
    PGOPTIONS="-c lock_timeout=4s" CONVENIOS_LOCK_TIMEOUT=4000 convenios-replay --db "$database" waiting.scenario >waiting.out
    words="canceling statement due to lock timeout"
    [ $engine = postgresql ] || words="database is locked"
    told "a closing that waits on $engine" waiting.out \
        "^value Esperando a otra estación de trabajo, que tiene ocupados estos datos ([2-3] s)" "^log .*El servidor dijo: $words"
    ! grep '^message' waiting.out | grep -q "$words" || fail "a message quotes the engine: $(cat waiting.out)"
    generation 10:30:00 1 >generation.scenario
    convenios-replay --db "$database" generation.scenario >generation.out
    told "a held generation on $engine" generation.out "C01 2026 03 01: no se tomó ninguna línea.$" "^log .*$busy"
    let_go
    [ "$(written)" = "$before" ] || fail "a held calendar on $engine: $(written), not $before"

    closing C01 "Con Nomina" >closing.scenario
    convenios-replay --db "$database" closing.scenario >closing.out
    told "a closing let go on $engine" closing.out "\] Proceso Terminado Satisfactoriamente"
    expect_sound "a closing let go on $engine"
done
