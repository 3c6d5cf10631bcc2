# Two workstations liquidate March on one database, at once and one after a closing: no row is there twice, nothing
# is written into a closed calendar, and a workstation that was refused is told so.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# A slow row keeps the first liquidation in its transaction while the second one starts.
prepare() {
    office "$1" company.sql march_novelties.sql
    slow_inserts MLC 500000
}

# What the policy makes of March's novelties: hours times the employee's rate, or the novelty's value.
march_c01="E01|A1|480000 E01|D1|30000 E02|A1|50000 T02|A2|70000"
movement() { ask "SELECT EMPLEADO, CPTCNV, CAST(VALOR AS INTEGER) FROM MLC WHERE CONVENIO = '$1' ORDER BY 1, 2" | xargs; }
refused="message \[No se pudo ejecutar\] El calendario C01 2026 03 01 está cerrado.\\\\nNo se escribió nada."

for engine in sqlite postgresql; do
    # At once, on one calendar: the second liquidates again what the first wrote, and doubles nothing.
    prepare $engine
    liquidation C01 "$(meeting)" >first.scenario
    liquidation C01 "$(meeting)" >second.scenario
    run_both
    [ "$(movement C01)" = "$march_c01" ] || fail "one calendar at once on $engine: $(movement C01)"
    ! grep -q '^message\|^stop' first.out second.out || fail "one calendar at once on $engine: $(cat first.out second.out)"
    expect_sound "one calendar at once on $engine"

    # Two convenios at once: each its own rows, numbered apart.
    prepare $engine
    liquidation C01 "$(meeting)" >first.scenario
    liquidation C02 "$(meeting)" >second.scenario
    run_both
    [ "$(movement C01)" = "$march_c01" ] || fail "two convenios on $engine: $(movement C01)"
    [ "$(movement C02)" = "E04|B1|60000" ] || fail "two convenios on $engine: $(movement C02)"
    ! grep -q '^message\|^stop' first.out second.out || fail "two convenios on $engine: $(cat first.out second.out)"
    expect_sound "two convenios on $engine"

    # The window was open while the other workstation liquidated and closed the calendar: a new novelty is not
    # liquidated into it.
    prepare $engine
    late="INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, VALOR, TP_TERCERO)
        VALUES ('C01', '2026', '03', '01', 'E01', '002', 5000, 'E')"
    liquidation C01 "$(mark queued; await closed; asking "$late")" >first.scenario
    printf '%s\n' "$(await queued)" "$(liquidation C01)" "$(closing - "Con Nomina")" "$(mark closed)" >second.scenario
    run_both
    told "after a closing on $engine" second.out "\] Proceso Terminado Satisfactoriamente"
    told "after a closing on $engine" first.out "\(Revise Periodos\|$refused\)"
    [ "$(movement C01)" = "$march_c01" ] || fail "after a closing on $engine: $(movement C01)"
    expect "after a closing on $engine" "SELECT CAST(VALOR AS INTEGER) FROM FCT" "570000"
    expect_sound "after a closing on $engine"
done
