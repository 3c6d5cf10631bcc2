"""The billing support over 200,000 rows, classified by area, against the shell printing its statement."""
from harness import report_by_area

STATEMENT = """SELECT * FROM MLC,EMP WHERE MLC.EMPLEADO = EMP.EMPLEADO AND MLC.CONVENIO >= 'C01' AND MLC.CONVENIO <= 'C01'
    AND MLC.ANO || MLC.MES || MLC.PERIODO >= '20260301' AND MLC.ANO || MLC.MES || MLC.PERIODO <= '20260301'
    AND MLC.AREA >= 'A0' AND MLC.AREA <= 'A9' ORDER BY MLC.CONVENIO,MLC.ANO,MLC.MES,MLC.PERIODO,MLC.Area,MLC.CONCEPTO,MLC.EMPLEADO;"""

SCENARIO = f"""
start Wqrb:WinSoporte
type ?GLO:CONVENIO C01
type ?LOC:MES 03
type ?LOC:PRD 01
type ?LOC:ANO 2026
{report_by_area("soporte")}
shell test $(grep -c ',  1000,' soporte.syt) = 200
"""


def run(bench):
    database = bench.movement()
    _, peak, measure = bench.replay(database, SCENARIO, references={"report": STATEMENT})
    bench.report_beside("Billing support", measure, "report", 1.5, peak)
