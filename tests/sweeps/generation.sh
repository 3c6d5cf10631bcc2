# Lines 1 to 3 are stamped exactly when they have a novelty, and so are the instalments of the first two.
data="load fixtures/supply_lines.sql"
opening="start Zqrb:WinGenNVNV
click ?CallLookup
click Seleccionar
row ?LIST1 C01"
action="click Generar
answer Yes
answer Yes"
unsound="SELECT * FROM LOTES WHERE COALESCE(LINEA, '') <> COALESCE(NOVEDAD, '') OR LINEA <> CUOTA"
# A rebuild takes no free line, so what a failed first run left out waits for the next period.
outcome="SELECT NROASIENTO FROM MCH M WHERE NROASIENTO <= '3' AND (SELECT COUNT(*) FROM NVNV N WHERE N.NROASIENTO = M.NROASIENTO)
    = CASE WHEN LOTE_SUMINISTRO <> '' THEN 1 ELSE 0 END AND EXISTS (SELECT 1 FROM NVNV) ORDER BY 1"
expected="1 2 3"
