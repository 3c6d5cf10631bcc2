"""Deleting, liquidating and closing a period of 200,000 rows in a table of 1,000,000."""
from harness import PERIOD, march_queue

DELETION = """
set GLO:CONVENIO C01
set GLO:ANO 2026
set GLO:MES 03
set GLO:PRD 01
start Wqrb:DelMLC
> window Borrar Liquidacion
type ?GLO:DELMLC Global
lap before
click Aceptar
> message [Borrando Liquidacion] Existe Liquidacion - Continua?
answer OK
lap deletion
query SELECT COUNT(*) FROM MLC
> row 800000
"""

LIQUIDATION_AND_CLOSING = f"""
sql INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS) SELECT CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS FROM MLC WHERE {PERIOD}
{march_queue("C01")}
lap before
click Aceptar
lap liquidation
close
start Wqrb:CierreCNV
> window Proceso de Cierre de los Convenios
click Aceptar
> message [OK] Proceso Terminado Satisfactoriamente
lap closing
query SELECT COUNT(*) FROM MLC WHERE REFERENCIA2 = '1'
> row 200000
"""

REWRITE = f"""BEGIN; CREATE TEMP TABLE kept AS SELECT * FROM MLC WHERE {PERIOD};
DELETE FROM MLC WHERE {PERIOD}; INSERT INTO MLC SELECT * FROM kept; COMMIT;"""
STAMP_AND_READ = f"UPDATE MLC SET REFERENCIA2 = '1' WHERE {PERIOD};" + f"SELECT * FROM MLC WHERE {PERIOD};" * 3


def run(bench):
    database = bench.movement()
    _, peak, measure = bench.replay(database, DELETION, writes=True,
                                    references={"deletion": f"DELETE FROM MLC WHERE {PERIOD};"})
    bench.report_beside("Deletion of a liquidation", measure, "deletion", 3, peak)

    _, peak, measure = bench.replay(database, LIQUIDATION_AND_CLOSING, writes=True,
                                    references={"liquidation": REWRITE, "closing": STAMP_AND_READ})
    bench.report_beside("Liquidation with POLBASE", measure, "liquidation", 3, peak)
    bench.report_beside("Closing with CIEBASE", measure, "closing", 3, peak)
