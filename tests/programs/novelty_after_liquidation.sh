# A generation of March's supplies that one workstation commits while another closes March, after its liquidation: the
# closing comes first and the generation is refused, or the novelties come first and the closing leaves the calendar
# open to be liquidated again. No novelty stands unbilled in a closed calendar, and each workstation is told.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

generated="message \[Generación de Novedades de Suministros\] Proceso Terminado$"
refused_generation="C01 2026 03 01 está cerrado. No se generó nada."
closed="\] Proceso Terminado Satisfactoriamente"
left_open="El calendario C01 2026 03 01 no se cerró: tiene novedades de T02 registradas después de su liquidación"

# outcome WHAT: "closing" or "generation", whichever came first, once the database and both transcripts agree on it.
outcome() {
    local found
    found=$(ask "SELECT COALESCE(RTRIM(ESTADO), '') || ':' || (SELECT COUNT(*) FROM FCT WHERE CONVENIO = 'C01') || ':' ||
        (SELECT COUNT(*) FROM NVNV WHERE LOTE_SUMINISTRO <> '') || ':' || (SELECT COUNT(*) FROM NVLQ WHERE EMPLEADO = 'T02')
        FROM CPV WHERE CONVENIO = 'C01' AND MES = '03'")
    case $found in
        1:1:0:0)
            told "$1" closing.out "$closed"
            told "$1" generation.out "$refused_generation"
            echo closing
            ;;
        :0:3:1)
            told "$1" generation.out "$generated"
            told "$1" closing.out "$left_open" "Proceso NO Terminado Satisfactoriamente"
            echo generation
            ;;
        *) fail "$1: state, invoices, novelties and notes of C01 are $found" ;;
    esac
}

# pair GENERATION-BEFORE-ITS-ANSWER GENERATION-AFTER CLOSING-BEFORE-ACEPTAR: runs the two at once on the liquidated
# March.
pair() {
    restore_database
    # The invoice's rows go in slowly, so that the closing holds the calendar a while.
    slow_inserts FCT
    printf '%s\n' "$(generation 10:00:00 1 "$1")" "$2" >first.scenario
    closing C01 "Con Nomina" "$3" >second.scenario
    run_both
    mv first.out generation.out
    mv second.out closing.out
}

for engine in sqlite postgresql; do
    office $engine company.sql march_novelties.sql supply_lines.sql
    replay "$(liquidation C01)"
    save_database

    # Committed just before the closing took the calendar.
    pair "" "$(mark generated)" "$(await generated)"
    [ "$(outcome "committed before on $engine")" = generation ] || fail "the closing came first on $engine"

    # Started while the closing holds the calendar, its invoice being written.
    pair "$(await holding)" "" "before \"INSERT INTO FCT\" \"touch holding.mark\""
    [ "$(outcome "started during on $engine")" = closing ] || fail "the generation came first on $engine"
    expect_sound "started during on $engine"

    # Started together, each at its last step: either may come first.
    pair "$(meeting)" "" "$(meeting)"
    outcome "together on $engine" >/dev/null
    expect_sound "together on $engine"
done
