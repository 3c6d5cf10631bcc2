# The novelties of a convenio, with their supply columns, fit a window within a screen of 1,600 by 900: a heading wider
# than what its column shows takes two lines, and End and Home move between the rows without scrolling sideways.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
cat >screen.json <<'SCREEN'
{"screens": [{"name": "oficina", "x": 0, "y": 0, "width": 1600, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
SCREEN
export QT_QPA_PLATFORM=offscreen:configfile=$workplace/screen.json

for engine in sqlite postgresql; do
    office $engine company.sql march_novelties.sql >/dev/null
    # Supplies by convenio, a generated batch with its voucher, and names and descriptions as long as an office's.
    ask "INSERT INTO VSV (IDVARIABLE, DESCRIPCION, TIPO, DATO) VALUES ('MCH:MNJ_Convenio', 'Manejo', 'Numerica', '1');
        UPDATE NVNV SET MCPCNS = 'CP-2026-000123', NVNVCNS = '2026031001' || EMPLEADO || CONCEPTO,
            LOTE_SUMINISTRO = 'C0120260301202603313780001', OPERACION = 'S';
        UPDATE EMP SET APELLIDO = 'Castaño Mejía', NOMBRE = 'Jorge Iván' WHERE EMPLEADO = 'E01';
        UPDATE CPT SET DESCRIPCION = 'Auxilio de transporte' WHERE CONCEPTO = '001'"
    replay "today 2026-04-02" "start Zqrb:WndNVNV" "type ?GLO:CONVENIO C01" "click ?CallLookup:2" "click ?Select" \
        "click Grabacion" size "sideways ?Browse:1" "row ?Browse:1 @2" "key End" "state ?Browse:1" \
        "sideways ?Browse:1" "key Home" "state ?Browse:1" "sideways ?Browse:1" "shot novelties.png"
    told "the novelties on $engine" transcript "^window Novedades del Convenio"
    [ "$(grep -c '^value none$' transcript)" = 3 ] || fail "the list scrolls sideways on $engine: $(cat transcript)"
    width=$(grep -m1 '^value [0-9]*x' transcript | sed 's/value \([0-9]*\)x.*/\1/')
    [ "$width" -le 1600 ] || fail "the window is $width wide on $engine"
    told "End and Home on $engine" transcript "^value enabled focused @4$" "^value enabled focused @1$"
done
