# A window keeps its width as the rows that its choices show come and go: the hours launcher, whatever "Informe de"
# and "Presentacion" say.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
office sqlite company.sql >/dev/null
replay "sql INSERT INTO VSV (IDVARIABLE, DESCRIPCION, TIPO, DATO) VALUES ('MCH:MNJ_Convenio', 'Manejo', 'Numerica', '1')" \
    "start Wqrb:WinDisHoras" size "type ?LOC:TP_INFORME Suministros" size "type ?LOC:TP_INFORME Nomina" \
    "type ?GLO:TIP_PR Columnaria" size "check ?GLO:IND_AGRUPA on" size
widths=$(grep '^value' transcript | cut -dx -f1 | sort -u)
[ "$(echo "$widths" | wc -l)" = 1 ] || fail "the window's width changed: $(cat transcript)"
