# The novelties of an earlier batch are never lost, and in the end hold the lines' present values.
source "$(dirname "${BASH_SOURCE[0]}")/generation.sh"
data="$data
today 2026-03-31
$opening
click Generar
answer Yes
close
today 2026-04-02 10:00:00
sql UPDATE MCH SET VALOR = 333 WHERE NROASIENTO = '3'"
unsound="SELECT NROASIENTO FROM ($unsound) T UNION ALL SELECT 'count' WHERE (SELECT COUNT(*) FROM NVNV) <> 3"
outcome="SELECT NROASIENTO, CAST(VALOR * 10 AS INTEGER) FROM NVNV ORDER BY 1"
expected="1|10005 2|2000 3|3330"
