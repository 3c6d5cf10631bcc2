"""The hours report by employee and the 70-column report, to "Archivo", against the shell printing their statement."""
from harness import GROWTH_TRIES, numbers, report_by_area

STATEMENT = """SELECT * FROM MLC,EMP WHERE MLC.CONCEPTO NOT IN
    (SELECT CONCEPTO FROM CVRV WHERE CVRV.CONVENIO = MLC.CONVENIO AND CVRV.VARIABLE_ IN ('Qrb:NoImprimir'))
    AND MLC.EMPLEADO = EMP.EMPLEADO AND MLC.CONVENIO = 'C01'
    AND MLC.ANO || MLC.MES || MLC.PERIODO >= '20260301' AND MLC.ANO || MLC.MES || MLC.PERIODO <= '20260301'
    AND MLC.Area >= 'A0' AND MLC.Area <= 'A9' ORDER BY MLC.CONVENIO,MLC.ANO,MLC.MES,MLC.PERIODO,MLC.Area,MLC.EMPLEADO,MLC.CONCEPTO;"""

# Each of the 70 groups holds four of the 20 concepts.
SEVENTY_COLUMNS = f"""
INSERT INTO LGJ (CODIGO, ARCHIVO) VALUES ('ANCHO', 'MLC');
WITH RECURSIVE {numbers('n', 70)} INSERT INTO CRG (INFORME, RENGLON, PRMCOL, AGRCPT) SELECT 'ANCHO', 100 + i, 'Columna', 'G' || i FROM n;
INSERT INTO CAD SELECT AGRCPT, CONCEPTO, '+', 100 FROM CRG, CPT WHERE INFORME = 'ANCHO' AND RENGLON % 5 = CONCEPTO % 5;
"""


def scenario(options=""):
    return f"""
start Wqrb:WinDisHoras
type ?GLO:CONVENIO C01
type ?GLO:F_D 01.03.2026
type ?GLO:F_H 31.03.2026
{options}
{report_by_area("horas")}
click ?Siguiente
shell test $(wc -l < horas.syt) -gt 100000
"""


def run(bench):
    database = bench.movement()
    runs = [(database, scenario(), {"report": STATEMENT}), (bench.movement(20000), scenario())]
    (_, peak, once), (_, twice_peak, twice) = bench.replays(runs, tries=GROWTH_TRIES)
    bench.report_beside("Hours by employee, SQLite", once, "report", 1.25, peak, 300)
    bench.report_growth("Hours by employee, twice the rows", once.tried, twice.tried, "report", 2.3, twice_peak)

    wide = bench.copy(database)
    bench.sql(wide, SEVENTY_COLUMNS)
    _, peak, measure = bench.replay(wide, scenario("type ?GLO:TIP_PR Columnaria\ntype ?GLO:INFORME ANCHO"),
                                    references={"report": STATEMENT})
    bench.report_beside("Hours in 70 columns", measure, "report", 3, peak)

    server = bench.movement(engine="postgresql")
    _, peak, measure = bench.replay(server, scenario(), tries=GROWTH_TRIES, references={"report": STATEMENT})
    bench.report_beside("Hours by employee, PostgreSQL", measure, "report", 1.5, peak, 300)
