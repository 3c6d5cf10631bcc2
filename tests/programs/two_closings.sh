# Two workstations close March on one database, at once and one after the other: every calendar is invoiced and
# exported once, each invoice is the sum of its rows, and each workstation is told what became of its calendar.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# Every call of the accounting export leaves a row in ventas. A slow invoice keeps the first closing in its
# transaction while the second one starts.
prepare() {
    office "$1" company.sql march_movement.sql
    ask "INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Zqwo:NativaMCH', '2'), ('Zqwo:Motor', 'X'), ('Zqrb:Storecnv', 'ventas')"
    if [ "$1" = sqlite ]; then
        ask "CREATE TABLE ventas (convenio, ano, mes, periodo, lote, moneda, usuario, chequera, base, prefijo, totales, docto, fecha)"
    else
        psql -qX -v ON_ERROR_STOP=1 "$database" <<'SQL'
CREATE TABLE ventas (convenio text, ano text, mes text, periodo text);
CREATE PROCEDURE ventas(text, text, text, text, text, int, text, text, text, text, int, text, text) LANGUAGE sql
    AS 'INSERT INTO ventas VALUES ($1, $2, $3, $4)';
SQL
    fi
    slow_inserts FCT
}

exports() { ask "SELECT convenio FROM ventas ORDER BY 1" | xargs; }

# Found closed by the calendar check, or under the lock.
closed="C\(alendario Cerrado\|01 2026 03 01 está cerrado\)"

for engine in sqlite postgresql; do
    # At once, on one calendar: one closes it, the other is told that it is closed and keeps nothing queued.
    prepare $engine
    meet=$(meeting)
    closing C01 "Con Nomina" "$meet" >first.scenario
    closing C01 "Con Nomina" "$meet" >second.scenario
    run_both
    expect "at once on $engine" "SELECT CNSFCT, CAST(VALOR AS INTEGER) FROM FCT WHERE CONVENIO = 'C01'" "1|570000"
    expect "at once on $engine" "SELECT ESTADO FROM CPV WHERE CONVENIO = 'C01' AND MES = '03'" "1"
    [ "$(exports)" = C01 ] || fail "at once on $engine, the exports were: $(exports)"
    expect_sound "at once on $engine"
    [ "$(cat first.out second.out | grep -c '\] Proceso Terminado Satisfactoriamente')" = 1 ] ||
        fail "at once on $engine, not one success: $(cat first.out second.out)"
    loser=$(grep -L '\] Proceso Terminado Satisfactoriamente' first.out second.out)
    told "at once on $engine" "$loser" "Proceso NO Terminado Satisfactoriamente"
    # It waited for the other, however busy the machine, and found the calendar closed.
    told "at once on $engine" "$loser" "$closed"
    ! grep -q '^row ' "$loser" || fail "at once on $engine, a closed calendar stayed queued: $(cat "$loser")"

    # One after the other: the second answers its question only once the first has closed the calendar.
    prepare $engine
    closing C01 "Sin Insumo" >prior.scenario
    convenios-replay --db "$database" prior.scenario >prior.out
    closing C01 "Con Nomina" "" "$(await asked)" >first.scenario
    echo "$(mark done)" >>first.scenario
    closing C01 "Con Nomina" "" "$(mark asked; await done)" >second.scenario
    run_both
    told "after the other on $engine" first.out "\] Proceso Terminado Satisfactoriamente"
    told "after the other on $engine" second.out "$closed" "Proceso NO Terminado Satisfactoriamente"
    expect "after the other on $engine" "SELECT CAST(VALOR AS INTEGER) FROM FCT WHERE CONVENIO = 'C01'" "570000"
    [ "$(exports)" = "C01 C01" ] || fail "after the other on $engine, the exports were: $(exports)"
    expect_sound "after the other on $engine"

    # The question rested on an invoice that the first workstation replaced, leaving the calendar open.
    prepare $engine
    convenios-replay --db "$database" prior.scenario >prior.out
    closing C01 "Sin Insumo" "" "$(await asked)" >first.scenario
    echo "$(mark done)" >>first.scenario
    closing C01 "Con Nomina" "" "$(mark asked; await done)" >second.scenario
    run_both
    told "an invoice replaced on $engine" second.out "se facturó en otra estación" "Proceso NO Terminado Satisfactoriamente"
    expect "an invoice replaced on $engine" "SELECT CAST(VALOR AS INTEGER), (SELECT ESTADO FROM CPV WHERE CONVENIO = 'C01' AND MES = '03')
        FROM FCT WHERE CONVENIO = 'C01'" "500000|"
    [ "$(exports)" = "C01 C01" ] || fail "an invoice replaced on $engine, the exports were: $(exports)"
    expect_sound "an invoice replaced on $engine"

    # Two convenios at once: each its own invoice number.
    prepare $engine
    closing C01 "Con Nomina" "$meet" >first.scenario
    closing C02 "Con Nomina" "$meet" >second.scenario
    run_both
    told "two convenios on $engine" first.out "\] Proceso Terminado Satisfactoriamente"
    told "two convenios on $engine" second.out "\] Proceso Terminado Satisfactoriamente"
    expect "two convenios on $engine" "SELECT COUNT(DISTINCT CNSFCT), COUNT(*) FROM FCT" "2|2"
    expect_sound "two convenios on $engine"

    # A state that another program refuses to change: no success, no invoice, no export, and the calendar queued.
    prepare $engine
    if [ $engine = sqlite ]; then
        ask "CREATE TRIGGER guard BEFORE UPDATE OF ESTADO ON CPV BEGIN SELECT RAISE(ABORT, 'cierre vetado'); END"
    else
        ask "CREATE FUNCTION guard() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE EXCEPTION ''cierre vetado''; END';
            CREATE TRIGGER guard BEFORE UPDATE OF ESTADO ON CPV FOR EACH ROW EXECUTE FUNCTION guard()"
    fi
    closing C01 "Con Nomina" >first.scenario
    convenios-replay --db "$database" first.scenario >first.out
    told "a refused state on $engine" first.out "cierre vetado"
    [ "$(grep -c '^message' first.out)" = 2 ] && grep '^message' first.out | tail -n 1 | grep -q "NO Terminado" ||
        fail "a refused state on $engine: $(cat first.out)"
    told "a refused state on $engine" first.out "^row C01 | 2026 | 03 | 01 |  |"
    expect "a refused state on $engine" "SELECT COUNT(*) FROM FCT" "0"
    [ -z "$(exports)" ] || fail "a refused state on $engine, the exports were: $(exports)"
    expect_sound "a refused state on $engine"
done
