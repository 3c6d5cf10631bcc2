# A novelty typed on one workstation while another closes its calendar: saved after the closing, or while the closing
# holds the calendar, it is refused and nothing lands in the closed calendar.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# novelty COMMANDS-BEFORE-ACEPTAR: a novelty of E01 for March of C01.
novelty() {
    printf '%s\n' "today 2026-04-02" "start Zqrb:WndNVNV" "type ?GLO:CONVENIO C01" "click ?CallLookup:2" "click ?Select" \
        "click Grabacion" "click Insertar" "type ?NVNV:EMPLEADO E01" "type ?NVNV:CONCEPTO 002" "type ?NVNV:HORAS 2" \
        "$1" "click Aceptar" "close" "close"
}

refused="message \[Error en Zqrb:FrmNVNV\] No se grabó el registro. \(El calendario C01 2026 03 01 está cerrado.\|.*ocupad\)"

for engine in sqlite postgresql; do
    # The form was open when the other workstation closed the calendar.
    office $engine company.sql march_movement.sql
    novelty "$(mark typed; await closed)" >first.scenario
    closing C01 "Con Nomina" "$(await typed)" >second.scenario
    mark closed >>second.scenario
    run_both
    told "saved after the closing on $engine" second.out "\] Proceso Terminado Satisfactoriamente"
    told "saved after the closing on $engine" first.out "$refused"
    expect "saved after the closing on $engine" "SELECT COUNT(*) FROM NVNV" "0"

    # Saved while the closing holds the calendar, its invoice being written.
    office $engine company.sql march_movement.sql
    slow_inserts FCT
    novelty "$(await holding)" >first.scenario
    printf '%s\n' "$(closing C01 "Con Nomina" "before \"INSERT INTO FCT\" \"touch holding.mark\"")" >second.scenario
    run_both
    told "saved during the closing on $engine" second.out "\] Proceso Terminado Satisfactoriamente"
    told "saved during the closing on $engine" first.out "$refused"
    expect "saved during the closing on $engine" "SELECT COUNT(*) FROM NVNV" "0"
    expect_sound "saved during the closing on $engine"
done
