# Flags that another program stored with a trailing blank, and a blank invoice stored as blanks, read as the program's
# own: March is liquidated and closed on both engines with the values that are due.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

novelties="INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, VALOR, TP_TERCERO) VALUES"
# Each case: what it is, what another program writes, the convenio and closing mode, a query and its rows.
cases=(
    "an earning of type '1 '"
    "UPDATE CPT SET TIPO = '1 ' WHERE CONCEPTO = '001';
     $novelties ('C01', '2026', '03', '01', 'E01', '001', 1000, 'E'), ('C01', '2026', '03', '01', 'E01', '501', 100, 'E')"
    "C01" "Con Nomina"
    "SELECT CONVENIO, CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03'" "C01|900"

    "a third party 'T ' with the payroll left out"
    "$novelties ('C01', '2026', '03', '01', 'E01', '001', 100, 'E'), ('C01', '2026', '03', '01', 'T01', '001', 700, 'T '),
        ('C01', '2026', '03', '01', 'T02', '001', 50, 'T')"
    "C01" "Solo Insumo"
    "SELECT CONVENIO, CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03';
     SELECT EMPLEADO, TERCERO, TP_TERCERO, CASE WHEN REFERENCIA2 = '' THEN '-' ELSE 'F' END FROM MLC WHERE CONVENIO = 'C01' ORDER BY EMPLEADO"
    "C01|750 E01||E|- T01|T01|T|F T02|T02|T|F"

    "a third party 'T ' left out of the payroll"
    "$novelties ('C02', '2026', '03', '01', 'E04', '001', 100, 'E'), ('C02', '2026', '03', '01', 'T01', '001', 700, 'T '),
        ('C02', '2026', '03', '01', 'T02', '001', 50, 'T')"
    "C02" "Sin Insumo"
    "SELECT CONVENIO, CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03'" "C02|100"

    "a stale row whose invoice is blanks"
    "$novelties ('C01', '2026', '03', '01', 'E01', '001', 350, 'E');
     INSERT INTO MLC (CNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, CPTCNV, VALOR, REFERENCIA2)
         VALUES ('X1', 'C01', '2026', '03', '01', 'E01', '001', 'A1', 300, ' ')"
    "C01" "Con Nomina"
    "SELECT CONVENIO, CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03'; SELECT COUNT(*) FROM MLC WHERE CNS = 'X1'" "C01|350 0"
)

for engine in sqlite postgresql; do
    for ((i = 0; i < ${#cases[@]}; i += 6)); do
        what="${cases[i]} on $engine"
        new_database $engine
        replay "load fixtures/company.sql"
        ask "${cases[i + 1]}"
        replay "$(liquidation "${cases[i + 2]}")" "$(closing - "${cases[i + 3]}")"
        expect "$what" "${cases[i + 4]}" "${cases[i + 5]}"
    done
done
