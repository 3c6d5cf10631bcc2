# Flags that another program stored with a trailing blank, a blank invoice stored as blanks, and names, descriptions and
# codes read clipped with trailing blanks, read as the program's own: March is liquidated and closed on both engines with
# the values that are due.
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

    "names, descriptions and clipped codes with trailing blanks"
    "UPDATE CNV SET DESCRIPCION = 'Convenio uno ', POLITICA = POLITICA || ' ', PLTFCT = PLTFCT || ' ' WHERE CONVENIO = 'C01';
     UPDATE EMP SET APELLIDO = APELLIDO || ' ', NOMBRE = NOMBRE || '  ';
     $novelties ('C01', '2026', '03', '01', 'E01', '001', 1000, 'E'), ('C01', '2026', '03', '01', 'E02', '001', 200, 'E')"
    "C01" "Con Nomina"
    "SELECT CONVENIO, CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03'" "C01|1200"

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

# Hours at a salary that come to more than an amount holds stop the convenio's liquidation, naming the novelty, before
# anything is written, alike on both engines.
for engine in sqlite postgresql; do
    new_database $engine
    replay "load fixtures/company.sql"
    ask "UPDATE EMPV SET SALARIO = 1e14 WHERE EMPLEADO = 'E01';
        INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS, TP_TERCERO) VALUES
            ('C01', '2026', '03', '01', 'E02', '001', 10, 'E'), ('C01', '2026', '03', '01', 'E01', '001', 1e13, 'E')"
    replay "$(liquidation C01)"
    told "the amount too large on $engine" transcript \
        "Terminó con un error: La novedad del empleado E01 en el concepto 001 vale 1e15 o más, más de lo que un valor admite; no se liquidó C01"
    expect "nothing liquidated on $engine" "SELECT COUNT(*) FROM MLC" 0
done

# Every value within the bound, but an invoice above it: 99,999,999,999 hours of E01 at 10,000 come to 999,999,999,990,000
# each, and two of them to more than an amount holds. The closing tells it of that calendar and writes nothing of it,
# and closes the next one, alike on both engines.
for engine in sqlite postgresql; do
    new_database $engine
    replay "load fixtures/company.sql"
    ask "INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS, TP_TERCERO) VALUES
            ('C01', '2026', '03', '01', 'E01', '001', 99999999999, 'E'), ('C01', '2026', '03', '01', 'E01', '002', 99999999999, 'E'),
            ('C02', '2026', '03', '01', 'E04', '001', 10, 'E')"
    replay "$(liquidation C01)" "$(liquidation C02)"
    expect "the values within the bound on $engine" "SELECT COUNT(*) FROM MLC WHERE VALOR = 999999999990000" 2
    replay "today 2026-04-02" "start Wqrb:CierreCNV" "$(queue C01)" "$(queue C02)" "type ?GLO:F_CIERRE 31.03.2026" \
        "type ?GLO:GEN_IMS Con Nomina" "click Aceptar" "print ?LIST1"
    told "the invoice too large on $engine" transcript \
        "La factura del calendario C01 2026 03 01 vale 1e15 o más, más de lo que un valor admite; no se facturó C01"
    expect "nothing of C01 on $engine" "SELECT CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT;
        SELECT COUNT(*) FROM MLC WHERE CONVENIO = 'C01' AND REFERENCIA2 <> ''; SELECT CONVENIO FROM CPV WHERE MES = '03' AND ESTADO = '1'" \
        "C02:75000 0 C02"
done
