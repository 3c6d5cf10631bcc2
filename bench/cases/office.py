"""An office on PostgreSQL, on a database just filled through psql: the liquidation of 50,000 novelties and the
re-liquidation of one employee against the shell making the same writes, and two workstations liquidating two
convenios at once against one of them alone."""
from harness import TRIES, march_queue, movement_script

# C01 has its movement of five months; C02 and C03 have 50,000 novelties each in March, and an earlier movement of
# 200,000 rows each that the shell loaded and cleared again. The server's cleaner is kept away, so that every try finds what the shell left.
OFFICE = movement_script(10000) + f"""
INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS)
    SELECT 'C01', '2026', '03', '01', EMPLEADO, CONCEPTO, 8 FROM EMP, CPT WHERE EMPLEADO < 'E12500';
INSERT INTO CNV (CONVENIO, DESCRIPCION, POLITICA, PLTFCT) VALUES ('C02', 'Segundo', 'POLBASE', 'CIEBASE'),
    ('C03', 'Tercero', 'POLBASE', 'CIEBASE');
INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, F_INI, F_FIN) VALUES ('C02', '2026', '03', '01', '2026-03-01', '2026-03-31'),
    ('C03', '2026', '03', '01', '2026-03-01', '2026-03-31');
INSERT INTO CPTV (CONVENIO, CONCEPTO, CPTCNV, DESCRIPCION) SELECT CNV.CONVENIO, CONCEPTO, CPTCNV, CPTV.DESCRIPCION
    FROM CPTV, CNV WHERE CPTV.CONVENIO = 'C01' AND CNV.CONVENIO IN ('C02', 'C03');
INSERT INTO EMPV (EMPLEADO, CONVENIO, SALARIO, TIPO_NOM, OFICIO)
    SELECT EMPLEADO, CASE WHEN EMPLEADO < 'E12500' THEN 'C02' ELSE 'C03' END, 2400000, '01', 'AUX' FROM EMP WHERE EMPLEADO < 'E15000';
INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS)
    SELECT CONVENIO, '2026', '03', '01', EMPLEADO, CONCEPTO, 8 FROM EMPV, CPT WHERE CONVENIO IN ('C02', 'C03');
INSERT INTO MLC (CNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, CPTCNV, F_LIQ, HORAS, VALOR)
    SELECT CNV.CONVENIO || EMPLEADO || CONCEPTO, CNV.CONVENIO, '2026', '03', '01', EMPLEADO, CONCEPTO, 'V' || CONCEPTO,
        '2026-03-31', 8, 80000 FROM CNV, EMP, CPT WHERE CNV.CONVENIO IN ('C02', 'C03');
DELETE FROM MLC WHERE CONVENIO IN ('C02', 'C03');
ALTER TABLE MLC SET (autovacuum_enabled = off);
ALTER TABLE NVNV SET (autovacuum_enabled = off);
"""

LIQUIDATION = "today 2026-04-02" + march_queue("{convenio}") + """
lap before
click Aceptar
lap liquidation
query SELECT COUNT(*) FROM MLC WHERE CONVENIO = '{convenio}'
> row 50000
"""

RELIQUIDATION = "today 2026-04-02" + march_queue("{convenio}") + """
type ?GLO:TIPPRC Reliquidación
click Aceptar
> window Liquidacion de Empleados de Convenios
type ?EMPV:EMPLEADO E10001
row ?Browse:1 E10001
lap before
click Liquidar
lap reliquidation
query SELECT COUNT(*), SUM(HORAS) FROM MLC WHERE CONVENIO = 'C01' AND MES = '03' AND EMPLEADO = 'E10001'
> row 20 | 160
"""

# What POLBASE writes, as the shell writes it.
def writes(convenio, employee=None):
    scope = f"N.CONVENIO = '{convenio}' AND N.ANO = '2026' AND N.MES = '03' AND N.PERIODO = '01'"
    scope += f" AND N.EMPLEADO = '{employee}'" if employee else ""
    return f"""BEGIN;
DELETE FROM MLC N WHERE REFERENCIA2 = '' AND {scope};
INSERT INTO MLC (CNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, CPTCNV, HORAS, VALOR, TIPO_NOM, F_LIQ)
    SELECT 'R' || N.ID, N.CONVENIO, N.ANO, N.MES, N.PERIODO, N.EMPLEADO, N.CONCEPTO, C.CPTCNV, N.HORAS,
        N.HORAS * E.SALARIO / 240, E.TIPO_NOM, DATE '2026-03-31'
    FROM NVNV N JOIN CPTV C ON C.CONVENIO = N.CONVENIO AND C.CONCEPTO = N.CONCEPTO
        LEFT JOIN EMPV E ON E.CONVENIO = N.CONVENIO AND E.EMPLEADO = N.EMPLEADO WHERE {scope};
COMMIT;"""


def run(bench):
    office = bench.database(OFFICE, "postgresql", analyzed=False)

    _, peak, measure = bench.replay(office, LIQUIDATION.format(convenio="C02"), writes=True,
                                    references={"liquidation": writes("C02")})
    bench.report_beside("Liquidation on a database just filled", measure, "liquidation", 4, peak)

    _, peak, measure = bench.replay(office, RELIQUIDATION.format(convenio="C01"), writes=True,
                                    references={"reliquidation": writes("C01", "E10001")})
    bench.report_beside("Re-liquidation of one employee on a database just filled", measure, "reliquidation", 4, peak)

    # Each try of the two at once beside a try of one alone, so that a machine slowing down slows both.
    alone, both = [], []
    for _ in range(TRIES):
        alone.append(bench.together(office, [LIQUIDATION.format(convenio="C02")], tries=1)[0][0]["liquidation"])
        tried = bench.together(office, [LIQUIDATION.format(convenio=c) for c in ("C02", "C03")], tries=1)[0]
        both.append(max(laps["liquidation"] for laps in tried))
    bench.report("Two workstations liquidating two convenios at once", min(both), min(alone), 1.3)
