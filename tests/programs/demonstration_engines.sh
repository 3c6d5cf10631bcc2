# The demonstration company's scripts load with the engines' own shells, sqlite3 and psql, and give the same company:
# after March is finished by the same commands, the same novelties, movement, invoices and supplies on both.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
demo=$tests/../src/host/demo
folder=$workplace/data/convenios

# load: the program gives the empty database its tables and first user, and the shell loads each script.
load() {
    printf 'query SELECT COUNT(*) FROM CNV\n' >script
    convenios-replay --db "$database" --user "$(id -un)" script >/dev/null || fail "no tables in $database"
    for script in "$demo"/*.sql; do
        sed "s|'\$DATA'|'$folder'|g" "$script" | CONVENIOS_DATABASE=$database engine-sql >/dev/null 2>errors ||
            fail "$(basename "$script") on $database: $(cat errors)"
    done
}

# month: the novelties generated from the supplies, every calendar liquidated and closed, as the README's month.
month() {
    printf '%s\n' "today 2026-04-02 10:30:00" "start Zqrb:WinGenNVNV" "click ?CallLookup" "click Seleccionar" 'click "Invertir Marcas"' \
        "click Generar" "answer Yes" close "start Wqrb:LiqCNV" "click ?Button4" "check ?LOC:TODOS on" \
        "type ?GLO:CONVENIO HOSPITAL" "click ?CallLookup:2" "click ?Select" "click Aceptar" "click Aceptar" close \
        "start Wqrb:CierreCNV" "type ?GLO:GEN_IMS Con Nomina" "click Aceptar" >script
    convenios-replay --db "$database" --user "$(id -un)" script >transcript || fail "the month: $(cat transcript)"
}

# company: what the month left, amounts in cents so that both shells print them alike.
cents() { echo "CAST(ROUND($1 * 100) AS BIGINT)"; }
company() {
    ask "SELECT NVNVCNS, CONVENIO, ANO, MES, EMPLEADO, CONCEPTO, $(cents HORAS), $(cents VALOR), TP_TERCERO, MCPCNS FROM NVNV ORDER BY NVNVCNS, CONVENIO, MCPCNS, EMPLEADO, CONCEPTO"
    ask "SELECT CNS, CONVENIO, ANO, MES, EMPLEADO, CONCEPTO, CPTCNV, $(cents HORAS), $(cents VALOR), TP_TERCERO, REFERENCIA2 FROM MLC ORDER BY CNS, CONVENIO, EMPLEADO, CONCEPTO"
    ask "SELECT CNSFCT, CONVENIO, ANO, MES, $(cents VALOR) FROM FCT ORDER BY CNSFCT"
    ask "SELECT MCPCNS, NROASIENTO, CUENTA, TIPO, $(cents VALOR), MNJ_CONVENIO, LOTE_SUMINISTRO FROM MCH ORDER BY MCPCNS, NROASIENTO"
    ask "SELECT 'NVNV', COUNT(*), $(cents 'SUM(VALOR)') FROM NVNV UNION ALL SELECT 'MLC', COUNT(*), $(cents 'SUM(VALOR)') FROM MLC
        UNION ALL SELECT 'FCT', COUNT(*), $(cents 'SUM(VALOR)') FROM FCT UNION ALL SELECT 'MCH', COUNT(*), $(cents 'SUM(VALOR)') FROM MCH"
}

for engine in sqlite postgresql; do
    new_database $engine
    load
    # Six supply purchases of March, and nine of the batches of both months: four local ones of nine lines, three
    # meals of six and two from abroad of three.
    expect "the supplies on $engine" "SELECT COUNT(*) FROM MCH" 66
    expect "the calendars on $engine" "SELECT COUNT(*), SUM(CASE ESTADO WHEN '1' THEN 1 ELSE 0 END) FROM CPV" "6|3"
    month
    expect "the month on $engine" "SELECT COUNT(*) FROM CPV WHERE ESTADO <> '1'" 0
    company >$engine.company
done
diff sqlite.company postgresql.company >differences || fail "the engines' companies differ: $(head -40 differences)"
