# Calendars, lines and flags that another program stored with NULL, '' or blanks for blank, or with a trailing blank,
# are open, free and set: May is generated, liquidated and closed whole on both engines.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

for engine in sqlite postgresql; do
    new_database $engine
    replay "load fixtures/company.sql"
    ask "INSERT INTO CNV (CONVENIO, DESCRIPCION, POLITICA, PLTFCT, IDTERCERO) VALUES ('C03', 'Alcaldía', 'POLBASE', 'CIEBASE', 'T01');
        INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, DESCRIPCION, F_INI, F_FIN, ESTADO) VALUES
            ('C01', '2026', '05', '01', 'Mayo', '2026-05-01', '2026-05-31', NULL),
            ('C02', '2026', '05', '01', 'Mayo', '2026-05-01', '2026-05-31', ' '),
            ('C03', '2026', '05', '01', 'Mayo', '2026-05-01', '2026-05-31', 'X'),
            ('C01', '2026', '06', '01', 'Junio', '2026-06-01', '2026-06-30', NULL);
        INSERT INTO MCH (COMPANIA, MCPCNS, NROASIENTO, CONVENIO, IDTERCERO, CPTCONVENIO, VALOR, FECHACTABLE, MNJ_CONVENIO,
                LOTE_SUMINISTRO) VALUES
            ('01', 'V1', '1', 'C01', 'T01', '002', 1000, '2026-05-04', 'F', NULL),
            ('01', 'V1', '2', 'C01', 'T01', '002', 2000, '2026-05-05', 'F ', ''),
            ('01', 'V1', '3', 'C01', 'T02', '002', 4000, '2026-05-06', 'F', ' '),
            ('01', 'V1', '4', 'C01', 'T02', '002', 8000, '2026-05-07', 'N', ''),
            ('01', 'V1', '5', 'C01', 'T02', '002', 16000, '2026-05-08', 'F', 'OTRO'),
            ('01', 'V2', '1', 'C02', 'T02', '001', 32000, '2026-05-09', 'F ', '  ')"

    # The lookup of open periods lists June, whose only calendar has no state; the generation takes every free line.
    replay "today 2026-05-31" "start Zqrb:WinGenNVNV" "click ?CallLookup" "print ?LIST1" "double ?LIST1 05" \
        'click "Invertir Marcas"' "click Generar" "answer Yes" close
    grep -q "^row 2026 | 06 | 01 " transcript || fail "June is not offered on $engine: $(cat transcript)"
    stamped=$(ask "SELECT MCPCNS || NROASIENTO || ':' || substr(COALESCE(LOTE_SUMINISTRO, 'NULL'), 1, 19) FROM MCH ORDER BY 1" | xargs)
    [ "$stamped" = "V11:C012026050120260531 V12:C012026050120260531 V13:C012026050120260531 V14: V15:OTRO V21:C022026050120260531" ] ||
        fail "stamps on $engine: $stamped"
    novelties=$(ask "SELECT CONVENIO || ':' || CAST(SUM(VALOR) AS INTEGER) FROM NVNV GROUP BY CONVENIO ORDER BY 1" | xargs)
    [ "$novelties" = "C01:7000 C02:32000" ] || fail "novelties on $engine: $novelties"

    # Every convenio of the period is queued but the one in another state; May is liquidated and closed.
    replay "start Wqrb:LiqCNV" "click ?Button4" "check ?LOC:TODOS on" "type ?GLO:CONVENIO C01" "click ?CallLookup:2" \
        "row ?LIST Mayo" "click ?Select" "click Aceptar" "print ?LIST1" "click Aceptar" close \
        "start Wqrb:CierreCNV" "type ?GLO:GEN_IMS Con Nomina" "type ?GLO:F_CIERRE 31.05.2026" "click Aceptar"
    queued=$(grep -c "^row C0. | 2026 | 05 | 01 " transcript || true)
    [ "$queued" = 2 ] || fail "queued on $engine: $(cat transcript)"
    invoiced=$(ask "SELECT CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT ORDER BY 1; SELECT CONVENIO || ':' || COALESCE(ESTADO, 'NULL')
        FROM CPV WHERE MES = '05' ORDER BY 1" | xargs)
    [ "$invoiced" = "C01:7000 C02:32000 C01:1 C02:1 C03:X" ] || fail "invoices and states on $engine: $invoiced; $(cat transcript)"
done
