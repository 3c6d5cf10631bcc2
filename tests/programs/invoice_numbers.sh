# The sample closing numbers an invoice one above the highest number of the invoices, exactly and whatever its length,
# among numbers written by other programs, passing over those too long to be carried; a number that something else
# already carries, or that would be too long, ends that calendar alone.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

close_march() {
    replay "today 2026-04-02" "start Wqrb:CierreCNV" "click ?Button4" "check ?LOC:TODOS on" "type ?GLO:CONVENIO C01" \
        "click ?CallLookup:2" "click ?Select" "click Aceptar" "type ?GLO:F_CIERRE 31.03.2026" \
        "type ?GLO:GEN_IMS Con Nomina" "click Aceptar"
}

invoices() { ask "SELECT CNSFCT || ':' || CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT ORDER BY CNSFCT" | xargs; }

for engine in sqlite postgresql; do
    new_database $engine
    replay "load fixtures/company.sql" "load fixtures/march_movement.sql"
    save_database

    # February's invoice of another program has sixteen digits, more than a floating-point number keeps exactly.
    # A number that is no number does not count.
    ask "INSERT INTO FCT (CNSFCT, CONVENIO, ANO, MES, PERIODO, FECHA, VALOR) VALUES
            ('2026022800000001', 'C01', '2026', '02', '01', '2026-02-28', 1), ('F-9', 'C02', '2026', '02', '01', NULL, 1)"
    close_march
    [ "$(invoices)" = "2026022800000001:C01:1 2026022800000002:C01:570000 2026022800000003:C02:60000 F-9:C02:1" ] ||
        fail "sixteen digits on $engine: $(invoices)"

    # A number longer than the 20 characters of the movement's reference is passed over; the next number that would
    # outgrow them is told, and nothing is invoiced.
    restore_database
    ask "INSERT INTO FCT (CNSFCT, CONVENIO, ANO, MES, PERIODO, VALOR) VALUES
            ('202602280000000000001', 'C01', '2026', '02', '01', 1), ('0000000000000000009', 'C01', '2026', '01', '01', 1)"
    close_march
    [ "$(invoices)" = "0000000000000000009:C01:1 0000000000000000010:C01:570000 0000000000000000011:C02:60000 202602280000000000001:C01:1" ] ||
        fail "a number too long on $engine: $(invoices)"
    restore_database
    ask "INSERT INTO FCT (CNSFCT, CONVENIO, ANO, MES, PERIODO, VALOR) VALUES ('99999999999999999999', 'C01', '2026', '02', '01', 1)"
    close_march
    told "the next number too long on $engine" transcript \
        "El número de factura 100000000000000000000 tiene más de 20 cifras y no cabe en el movimiento; no se facturó C01" \
        "El número de factura 100000000000000000000 tiene más de 20 cifras y no cabe en el movimiento; no se facturó C02"
    [ "$(invoices)" = "99999999999999999999:C01:1" ] || fail "the next number too long on $engine: $(invoices)"
    expect "the closed calendars on $engine" "SELECT COUNT(*) FROM CPV WHERE MES = '03' AND ESTADO = '1'" 0

    # Leading zeros are kept. 0042 is still carried by a row whose invoice was removed by hand: C01 is told that the
    # number is not free and stays open and uninvoiced, and so does C02, which meets the same number.
    restore_database
    ask "INSERT INTO FCT (CNSFCT, CONVENIO, ANO, MES, PERIODO, VALOR) VALUES ('0041', 'C01', '2026', '01', '01', 1);
        INSERT INTO MLC (CNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, VALOR, REFERENCIA2)
            VALUES ('F1', 'C01', '2026', '02', '01', 'E01', '001', 5, '0042')"
    close_march
    told "a taken number on $engine" transcript "El número de factura 0042 no está libre; no se facturó C01" \
        "El número de factura 0042 no está libre; no se facturó C02"
    [ "$(invoices)" = "0041:C01:1" ] || fail "a taken number on $engine: $(invoices)"
    expect "the open calendars on $engine" "SELECT COUNT(*) FROM CPV WHERE MES = '03' AND ESTADO = '1'" 0
    expect "the rows on $engine" "SELECT COUNT(*) FROM MLC WHERE MES = '03' AND REFERENCIA2 <> ''" 0

    # Once the stray row is let go, 0042 follows 0041 and 0043 follows 0042.
    ask "DELETE FROM MLC WHERE CNS = 'F1'"
    close_march
    [ "$(invoices)" = "0041:C01:1 0042:C01:570000 0043:C02:60000" ] || fail "leading zeros on $engine: $(invoices)"
done
