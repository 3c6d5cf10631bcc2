# The demonstration company has something to show in every report, and its March can be finished as the README says.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM convenios 2>/dev/null || true
database=data/convenios/demostracion.db

replay() {
    printf '%s\n' "$@" >script
    convenios-replay --db $database --user "$(id -un)" script >transcript
}

# shows TEXT COMMAND…: the commands fill a launcher, whose report must then print the text without a complaint.
shows() {
    replay "${@:2}" "click Clasificacion" 'click "Continuar con Informe"' "click ?OK" pages
    grep -q "^text .*$1" transcript && ! grep -v "No Indico Clasificacion" transcript | grep -qE '^(message|stop|log)' ||
        fail "${*:2}: $(cat transcript)"
}

hours=("start Wqrb:WinDisHoras" "type ?GLO:CONVENIO HOSPITAL" "type ?GLO:F_D 01.03.2026" "type ?GLO:F_H 31.03.2026")
shows Álvarez "${hours[@]}"
shows Álvarez "${hours[@]}" "type ?GLO:TIP_PR Columnaria" "type ?GLO:INFORME HORAS"
shows "Total General" "${hours[@]:0:2}" "type ?LOC:TP_INFORME Suministros" "click ?CallLookup:3" "row ?LIST Febrero" "click ?Select"
shows Sueldo "start Wqrb:WinSoporte" "type ?GLO:CONVENIO HOSPITAL" "click ?CallLookup:3" "row ?LIST Marzo" "click ?Select" \
    "check ?GLO:IND_AGRUPA on" "type ?GLO:AGRUP_CPT_D TOTA"
shows Álvarez "start Zqrb:WinCompMLC_MLQ" "click ?CallLookup" "click ?Select" "click ?CallLookup:2" "row ?LIST 03" "click ?Select" \
    "type ?GLO:AGRUP_CPT_D NOMI" "type ?GLO:CONVENIO HOSPITAL" "click ?CallLookup:3" "row ?LIST Marzo" "click ?Select" \
    "type ?GLO:AGRUP_CPT_H FACT"

replay "start Zqrb:WinGenNVNV" "click ?CallLookup" "click Seleccionar" 'click "Invertir Marcas"' "click Generar" "answer Yes" close \
    "start Wqrb:LiqCNV" "click ?Button4" "check ?LOC:TODOS on" "type ?GLO:CONVENIO HOSPITAL" "click ?CallLookup:2" "click ?Select" \
    "click Aceptar" "click Aceptar" close "start Wqrb:CierreCNV" "type ?GLO:GEN_IMS Con Nomina" "click Aceptar"
left=$(ask "SELECT COUNT(*) FROM CPV WHERE ESTADO <> '1'; SELECT COUNT(*) > 0 FROM MLC WHERE MES = '03' AND TP_TERCERO = 'T'" | xargs)
[ "$left" = "0 1" ] && ! grep -q ^log transcript || fail "open calendars and supplies: $left; $(cat transcript)"
