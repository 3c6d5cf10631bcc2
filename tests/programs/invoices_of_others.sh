# The sample closing removes only an invoice whose last rows it takes itself. Invoices that another program wrote for
# the period and that no row carries, another module's or one typed by hand, stay as they are; so does the invoice
# that the client already has once a "Global" deletion has removed its rows and the period is liquidated anew.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

in_april() { replay "today 2026-04-02" "$@"; }

close_march() {
    in_april "start Wqrb:CierreCNV" "click ?Button4" "type ?GLO:CONVENIO C01" "click ?CallLookup:2" "click ?Select" \
        "click Aceptar" "type ?GLO:F_CIERRE 31.03.2026" "click Aceptar" "$@"
    # The sample module invoices employees only: the run comes through, and T02's row keeps the calendar open, as the
    # log says.
    grep -q "^message \[OK\] Proceso Terminado Satisfactoriamente" transcript &&
        grep -q "NROQUEHAY# 1 NROCERRADOS# 0" transcript || fail "closing on $engine: $(cat transcript)"
}

invoices() { ask "SELECT CNSFCT || ':' || CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT ORDER BY CNSFCT" | xargs; }

for engine in sqlite postgresql; do
    new_database $engine
    in_april "load fixtures/company.sql" "load fixtures/march_movement.sql"
    # C01's employees were invoiced on 7 by an earlier closing; 40 is another module's and 41 was typed by hand.
    ask "INSERT INTO FCT (CNSFCT, CONVENIO, ANO, MES, PERIODO, FECHA, IDTERCERO, VALOR) VALUES
            ('7', 'C01', '2026', '03', '01', '2026-03-31', 'T01', 500000),
            ('40', 'C01', '2026', '03', '01', '2026-03-31', 'T01', 70000),
            ('41', 'C01', '2026', '03', '01', '2026-03-15', 'T01', 1234);
        UPDATE MLC SET REFERENCIA2 = '7' WHERE CNS IN ('1', '2', '3')"

    # Regenerated, the employees' 480,000 - 30,000 + 50,000 go to 42, which takes the last rows of 7.
    close_march "answer Si"
    grep -q "ya Existe Facturacion" transcript || fail "no question on $engine: $(cat transcript)"
    [ "$(invoices)" = "40:C01:70000 41:C01:1234 42:C01:500000" ] || fail "after the regeneration on $engine: $(invoices)"
    carried=$(ask "SELECT CNS || ':' || COALESCE(REFERENCIA2, '') FROM MLC ORDER BY CNS" | xargs)
    [ "$carried" = "1:42 2:42 3:42 4: 5:" ] || fail "rows on $engine: $carried"

    # The whole liquidation is deleted and done again: 42 is the client's and stays beside the new invoice 43.
    in_april "set GLO:CONVENIO C01" "set GLO:ANO 2026" "set GLO:MES 03" "set GLO:PRD 01" "start Wqrb:DelMLC" \
        "type ?GLO:DELMLC Global" "click Aceptar" "answer OK" "load fixtures/march_novelties.sql" "start Wqrb:LiqCNV" \
        "click ?Button4" "type ?GLO:CONVENIO C01" "click ?CallLookup:2" "click ?Select" "click Aceptar" "click Aceptar"
    [ "$(ask "SELECT COUNT(*) FROM MLC WHERE REFERENCIA2 <> ''")" = 0 ] || fail "liquidated anew on $engine"
    close_march
    grep -q "ya Existe Facturacion" transcript && fail "a question on $engine: $(cat transcript)"
    [ "$(invoices)" = "40:C01:70000 41:C01:1234 42:C01:500000 43:C01:500000" ] ||
        fail "after the deletion on $engine: $(invoices)"
done
