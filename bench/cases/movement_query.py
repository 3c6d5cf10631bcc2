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
    shell = bench.reference(database, f"SELECT * FROM MLC WHERE {PERIOD};")
    laps, peak = bench.replay(database, SCENARIO)
    for lap, what in [("open", "first page"), ("locator", "locator"), ("tab", "another tab")]:
        bench.report(f"Movement query, {what}", laps[lap], shell, 1, peak, 150)
