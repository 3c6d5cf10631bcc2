# What another program may write with the engine's own shell: each write that the module would misread is refused by
# the engine, which names the column; what it reads right is taken: trailing blanks in flags, in codes read clipped and
# in free text, Latin letters in codes, NULL states and dates, amounts up to the bound, whole numbers written with a
# zero fraction (on PostgreSQL, whose integer rounds, with any), and every table's defaults, which are read back.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# Engines, the statement, and the column that the refusal names (none: it is taken). "type" is a refusal of the
# PostgreSQL type itself, which quotes the value and not the column.
cases=$(
    cat <<'EOF'
both~INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('10001', '1')~CPT.CONCEPTO
both~INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('001 ', '1')~CPT.CONCEPTO
both~INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('001', '12')~CPT.TIPO
both~INSERT INTO EMP (EMPLEADO) VALUES ('E00000000000000000001')~EMP.EMPLEADO
both~INSERT INTO MLC (CNS, CONVENIO) VALUES ('1', 'C01 ')~MLC.CONVENIO
both~INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, ESTADO) VALUES ('C01', '2026', '03', '01', '1 X')~CPV.ESTADO
both~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C01', 'Infinity')~NVNV.VALOR
both~INSERT INTO NVNV (CONVENIO, HORAS) VALUES ('C01', '-Infinity')~NVNV.HORAS
both~INSERT INTO DTR (INDICE, IND_CIA) VALUES ('Area', 70000)~DTR.IND_CIA
sqlite~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E01', '2026-02-30')~HSL.FECHA
postgresql~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E01', '2026-02-30')~type
sqlite~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C01', 9e999)~NVNV.VALOR
sqlite~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C01', '')~NVNV.VALOR
sqlite~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C01', '1500,50')~NVNV.VALOR
sqlite~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E01', '2026-07-01 00:00:00')~HSL.FECHA
sqlite~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E01', '2026/01/15')~HSL.FECHA
sqlite~INSERT INTO MCH (MCPCNS, FECHACTABLE) VALUES ('V1', '20260315')~MCH.FECHACTABLE
sqlite~INSERT INTO MCH (MCPCNS, FECHACTABLE) VALUES ('V1', '')~MCH.FECHACTABLE
sqlite~INSERT INTO MLC (CNS, CNSHSL) VALUES ('1', 3000000000)~MLC.CNSHSL
sqlite~INSERT INTO MLC (CNS, CNSEMPZ) VALUES ('1', 1.5)~MLC.CNSEMPZ
postgresql~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C01', 'NaN')~NVNV.VALOR
postgresql~INSERT INTO MCH (MCPCNS, FECHACTABLE) VALUES ('V1', 'infinity')~MCH.FECHACTABLE
postgresql~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C01', '1500,50')~type
both~UPDATE CPT SET CONCEPTO = CONCEPTO || ' ' WHERE CONCEPTO = '002'~CPT.CONCEPTO
both~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('1', '	')~MLC.REFERENCIA2
both~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('1', 'T ')~MLC.REFERENCIA2
sqlite~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('1', char(10))~MLC.REFERENCIA2
postgresql~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('1', chr(13))~MLC.REFERENCIA2
sqlite~INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('004', '1' || char(0))~CPT.TIPO
sqlite~INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('004' || char(0) || 'x', '1')~CPT.CONCEPTO
both~INSERT INTO NVNV (CONVENIO, VALOR) VALUES ('C01', 1e40)~NVNV.VALOR
both~INSERT INTO NVNV (CONVENIO, HORAS) VALUES ('C01', -1e15)~NVNV.HORAS
sqlite~INSERT INTO KHD_PERMISO (GRUPO, PROCESO, A_ADI) VALUES ('NOV', '*', 0.5)~KHD_PERMISO.A_ADI
sqlite~INSERT INTO CPTV (CONVENIO, CONCEPTO, PRIORIDAD) VALUES ('C01', '001', 2.5)~CPTV.PRIORIDAD
postgresql~INSERT INTO CPTV (CONVENIO, CONCEPTO, PRIORIDAD) VALUES ('C01', '001', 2.5)~
sqlite~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E01', '0000-12-31')~HSL.FECHA
postgresql~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E01', '10000-01-01')~HSL.FECHA
postgresql~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E01', '2025-01-15 BC')~HSL.FECHA
both~INSERT INTO CRG (INFORME, RENGLON, FORMATO, AGRTIPO) VALUES ('R1', '1', 'Campo', 'horas' || '	')~CRG.AGRTIPO
both~INSERT INTO EMP (EMPLEADO) VALUES (' E01')~EMP.EMPLEADO
both~INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, ESTADO) VALUES ('C01', '2026', '05', '01', ' 1')~CPV.ESTADO
both~INSERT INTO CNV (CONVENIO, POLITICA) VALUES ('C08', ' POLBASE')~CNV.POLITICA
sqlite~INSERT INTO EMP (EMPLEADO) VALUES ('N' || char(771))~EMP.EMPLEADO
postgresql~INSERT INTO EMP (EMPLEADO) VALUES ('N' || chr(771))~EMP.EMPLEADO
sqlite~INSERT INTO MLC (CNS, REFERENCIA2) VALUES ('1', x'46')~MLC.REFERENCIA2
sqlite~INSERT INTO CNV (CONVENIO, OBSERVACIONES) VALUES ('C07', x'41')~CNV.OBSERVACIONES
sqlite~INSERT INTO CPT (CONCEPTO) VALUES (CAST(x'41C3' AS TEXT))~CPT.CONCEPTO
sqlite~INSERT INTO CPT (CONCEPTO) VALUES (CAST(x'41E083A9' AS TEXT))~CPT.CONCEPTO
sqlite~INSERT INTO CPT (CONCEPTO) VALUES (CAST(x'41AA' AS TEXT))~CPT.CONCEPTO
sqlite~INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('005', CAST(x'31C3' AS TEXT))~CPT.TIPO
both~INSERT INTO CRG (INFORME, RENGLON, FORMATO, AGRTIPO) VALUES ('R1', '1', 'Campo ', 'horas ')~
both~INSERT INTO PRO (IDTERCERO, TELEFONOS, EMAIL) VALUES ('P1', '555 0101 ', 'ventas@clinicas.co ')~
both~INSERT INTO CNV (CONVENIO, NROCONTRATO) VALUES ('C06', 'CT-7 ')~
both~INSERT INTO LGJ (CODIGO, SALIDA) VALUES ('R1', 'archivo ')~
both~INSERT INTO EMP (EMPLEADO, DOCTO_IDENT) VALUES ('ÑANDÚ-01', '52123456 ')~
both~INSERT INTO EMP (EMPLEADO) VALUES ('Ḁǅ Øß')~
both~INSERT INTO CNV (CONVENIO, DESCRIPCION, OBSERVACIONES) VALUES ('C09', 'Convenio nueve ', 'Dos	líneas ')~
both~INSERT INTO EMP (EMPLEADO, APELLIDO) VALUES ('E01', 'Pérez ')~
both~INSERT INTO MLC (CNS, VALOR, HORAS) VALUES ('2', 999999999999999, -999999999999999.5)~
both~INSERT INTO KHD_PERMISO (GRUPO, PROCESO, A_ADI) VALUES ('NOV', '*', 1.0)~
both~INSERT INTO HSL (EMPLEADO, FECHA) VALUES ('E01', '0001-01-01')~
both~INSERT INTO CPT (CONCEPTO, DESCRIPCION, TIPO) VALUES ('003', 'Año', '1 ')~
both~INSERT INTO NVNV (CONVENIO, EMPLEADO, TP_TERCERO, VALOR, HORAS) VALUES ('C01', 'ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ', 'T ', 1500.5, 2)~
both~INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, ESTADO, F_INI) VALUES ('C01', '2026', '04', '01', NULL, NULL)~
both~INSERT INTO MCH (MCPCNS, NROASIENTO, LOTE_SUMINISTRO, TIPO, FECHACTABLE) VALUES ('V1', '1', NULL, 'CR ', '2026-03-31')~
both~INSERT INTO KHD_OCULTO (GRUPO, EMPLEADO, CONCEPTO) VALUES ('ADM', ' ', '501')~
both~INSERT INTO MLC (CNS, REFERENCIA2, TP_TERCERO, VALOR) VALUES ('1', ' ', 'E ', '12.5')~
EOF
)

for engine in sqlite postgresql; do
    new_database $engine
    convenios-replay --db "$database" /dev/null
    ask "INSERT INTO CPT (CONCEPTO, TIPO) VALUES ('002', '1')"
    while IFS='~' read -r engines statement column; do
        [ "$engines" = both ] || [ "$engines" = $engine ] || continue
        if told=$(ask "$statement" 2>&1); then
            [ -z "$column" ] || fail "taken on $engine: $statement"
        elif [ -z "$column" ]; then
            fail "refused on $engine: $statement: $told"
        elif [ "$column" = type ]; then
            [[ $told = *"invalid input syntax"* || $told = *"out of range"* ]] || fail "on $engine, $statement: $told"
        else
            [[ $told = *"\"$column\""* || $told = *"constraint failed: $column"* ]] ||
                fail "on $engine, $statement is not refused for $column: $told"
        fi
    done <<<"$cases"
    expect "what was taken on $engine" "SELECT CONCEPTO || TIPO || '.' FROM CPT ORDER BY 1;
        SELECT length(EMPLEADO) || TP_TERCERO || '.' || VALOR FROM NVNV; SELECT COUNT(*) FROM CPV WHERE ESTADO IS NULL" \
        "0021. 0031 . 20T .1500.5 1"
    # PostgreSQL's integer rounds a fraction, as the server always does, and the row read is the row stored.
    [ $engine = sqlite ] || expect "a whole number rounded" "SELECT PRIORIDAD, pg_typeof(PRIORIDAD) FROM CPTV" "3|integer"

    # Every table takes a row of its defaults, and the shell reads it back.
    if [ $engine = sqlite ]; then
        tables=$(ask "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'")
    else
        tables=$(ask "SELECT table_name FROM information_schema.tables WHERE table_schema = 'public'")
    fi
    for table in $tables; do
        [ "${table^^}" != KHD_ESQUEMA ] || continue
        ask "DELETE FROM $table; INSERT INTO $table DEFAULT VALUES"
        [ "$(ask "SELECT COUNT(*) FROM $table")" = 1 ] || fail "the defaults of $table on $engine"
    done
done
