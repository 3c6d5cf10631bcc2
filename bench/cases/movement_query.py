"""Wqrb:SlcMLC over a period of 200,000 rows in a table of 1,000,000, against the shell printing that period."""
from harness import PERIOD

SCENARIO = """
set GLO:CONVENIO C01
set GLO:ANO 2026
set GLO:MES 03
set GLO:PRD 01
lap before
start Wqrb:SlcMLC
> window Consulta de Movimiento Liquidado
lap open
type ?MLC:TERCERO E19000
lap locator
print MLC:CNS
> value 03E19000100
click "Por Concepto"
lap tab
"""


def run(bench):
    database = bench.movement()
    shell = f"SELECT * FROM MLC WHERE {PERIOD};"
    _, peak, measure = bench.replay(database, SCENARIO, references={lap: shell for lap in ("open", "locator", "tab")})
    for lap, what in [("open", "first page"), ("locator", "locator"), ("tab", "another tab")]:
        bench.report_beside(f"Movement query, {what}", measure, lap, 1, peak, 150)
