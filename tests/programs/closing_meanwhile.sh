# A workstation re-liquidates or deletes March while another one closes it, one after the other and at once: what the
# closed calendar was invoiced for stays as it was, and the late workstation is told that nothing was written.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# March liquidated, and a novelty of E01 that came after: re-liquidating E01 would add its row.
prepare() {
    office "$1" company.sql march_novelties.sql
    liquidation C01 >prior.scenario
    convenios-replay --db "$database" prior.scenario >prior.out
    ask "INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, VALOR, TP_TERCERO)
        VALUES ('C01', '2026', '03', '01', 'E01', '002', 5000, 'E')"
    slow_inserts MLC 500000
}

# reliquidation COMMANDS-BEFORE-LIQUIDAR COMMANDS-BEFORE-THE-DELETION: E01 re-liquidated, then its liquidation deleted.
reliquidation() {
    printf '%s\n' "today 2026-04-02" "start Wqrb:LiqCNV" "$(queue C01)" "type ?GLO:TIPPRC Reliquidación" \
        "click Aceptar" "$1" "row ?Browse:1 E01" "click Liquidar" "$2" "click \"Borrar Liquidacion\"" "click Aceptar" \
        "answer OK"
}

movement() { ask "SELECT EMPLEADO, CPTCNV, CAST(VALOR AS INTEGER), REFERENCIA2 FROM MLC ORDER BY 1, 2" | xargs; }
closed="El calendario C01 2026 03 01 está cerrado.\\\\nNo se escribió nada."
invoiced="E01|A1|480000|1 E01|D1|30000|1 E02|A1|50000|1 T02|A2|70000|1"
success="\] Proceso Terminado Satisfactoriamente"

for engine in sqlite postgresql; do
    # The re-liquidation window stayed open while the calendar was closed: neither button writes.
    prepare $engine
    reliquidation "$(mark opened; await closed)" "" >first.scenario
    closing C01 "Con Nomina" "$(await opened)" >second.scenario
    mark closed >>second.scenario
    run_both
    told "a window left open on $engine" second.out "$success"
    told "a window left open on $engine" first.out "message \[No se pudo ejecutar\] $closed" \
        "message \[Borrando Liquidacion\] $closed"
    [ "$(movement)" = "$invoiced" ] || fail "a window left open on $engine: $(movement)"
    expect "a window left open on $engine" "SELECT CNSFCT, CAST(VALOR AS INTEGER) FROM FCT" "1|570000"
    expect_sound "a window left open on $engine"

    # At once: the new row is liquidated before the closing and invoiced with the rest, or refused after it. The
    # deletion comes after the closing.
    prepare $engine
    reliquidation "$(meeting)" "$(await closed)" >first.scenario
    closing C01 "Con Nomina" "$(meeting)" >second.scenario
    mark closed >>second.scenario
    run_both
    told "re-liquidating at once on $engine" second.out "$success"
    told "re-liquidating at once on $engine" first.out "message \[Borrando Liquidacion\] $closed"
    if grep -q "message \[No se pudo ejecutar\] $closed" first.out; then
        [ "$(movement)" = "$invoiced" ] || fail "re-liquidating at once on $engine, refused: $(movement)"
        expect "re-liquidating at once on $engine" "SELECT CAST(VALOR AS INTEGER) FROM FCT" "570000"
    else
        [ "$(movement)" = "E01|A1|480000|1 E01|A2|5000|1 E01|D1|30000|1 E02|A1|50000|1 T02|A2|70000|1" ] ||
            fail "re-liquidating at once on $engine, liquidated: $(movement)"
        expect "re-liquidating at once on $engine" "SELECT CAST(VALOR AS INTEGER) FROM FCT" "575000"
    fi
    expect_sound "re-liquidating at once on $engine"

    # The deletion was asked for before the closing and answered after it.
    prepare $engine
    deletion "$(mark asked; await closed)" >first.scenario
    closing C01 "Con Nomina" "$(await asked)" >second.scenario
    mark closed >>second.scenario
    run_both
    told "a deletion answered late on $engine" second.out "$success"
    told "a deletion answered late on $engine" first.out "message \[Borrando Liquidacion\] $closed"
    [ "$(movement)" = "$invoiced" ] || fail "a deletion answered late on $engine: $(movement)"
    expect_sound "a deletion answered late on $engine"

    # At once: the deletion leaves the closing nothing to invoice, and the calendar open until it is liquidated again,
    # or is refused after it.
    prepare $engine
    deletion "$(meeting)" >first.scenario
    closing C01 "Con Nomina" "$(meeting)" >second.scenario
    run_both
    if grep -q "message \[Borrando Liquidacion\] $closed" first.out; then
        told "deleting at once on $engine" second.out "$success"
        [ "$(movement)" = "$invoiced" ] || fail "deleting at once on $engine, refused: $(movement)"
    else
        told "deleting at once on $engine" second.out "Proceso NO Terminado Satisfactoriamente" \
            "no se cerró: tiene novedades de E01, E02, T02 registradas después de su liquidación"
        expect "deleting at once on $engine" "SELECT (SELECT COUNT(*) FROM MLC), (SELECT COUNT(*) FROM FCT),
            (SELECT ESTADO FROM CPV WHERE CONVENIO = 'C01' AND MES = '03')" "0|0|"
    fi
    expect_sound "deleting at once on $engine"
done
