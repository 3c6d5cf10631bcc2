"""The billing support over 200,000 rows, classified by area, against the shell printing its statement."""

STATEMENT = """SELECT * FROM MLC,EMP WHERE MLC.EMPLEADO = EMP.EMPLEADO AND MLC.CONVENIO >= 'C01' AND MLC.CONVENIO <= 'C01'
    AND MLC.ANO || MLC.MES || MLC.PERIODO >= '20260301' AND MLC.ANO || MLC.MES || MLC.PERIODO <= '20260301'
    AND MLC.AREA >= 'A0' AND MLC.AREA <= 'A9' ORDER BY MLC.CONVENIO,MLC.ANO,MLC.MES,MLC.PERIODO,MLC.Area,MLC.CONCEPTO,MLC.EMPLEADO;"""

SCENARIO = """
start Wqrb:WinSoporte
type ?GLO:CONVENIO C01
type ?LOC:MES 03
type ?LOC:PRD 01
type ?LOC:ANO 2026
click Clasificacion
row ?LIST1 Area
click "Indicar Clasificacion"
type ?QCL:CNS 1
type ?QCL:DESDE A0
type ?QCL:HASTA A9
click Aceptar
click "Continuar con Informe"
type ?DESTINO Archivo
type ?TMPFILE soporte
lap before
click ?OK
lap report
shell test $(grep -c ',  1000,' soporte.syt) = 200
"""


def run(bench):
    database = bench.movement()
    laps, peak = bench.replay(database, SCENARIO)
    bench.report("Billing support", laps["report"], bench.reference(database, STATEMENT), 1.5, peak)
