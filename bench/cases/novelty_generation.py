"""Zqrb:WinGenNVNV over 50,000 free lines, against the shell making the same writes in three statements."""
from harness import GROWTH_TRIES, movement_script, numbers

LINES = 50000
FREE = "COMPANIA = '01' AND CONVENIO = 'C01' AND FECHACTABLE <= '2026-03-31' AND MNJ_CONVENIO = 'F' AND LOTE_SUMINISTRO = ''"
BATCH = "'C0120260301202603313780001'"
SAME = ("CONVENIO, VALOR, CCOSTO, DPTO, AREA, GRUPO, SUBGRUPO, UBICACION, NIVEL, SECCION, DIVISION, SUBDIVISION, PROYECTO, "
        "COMPANIA, MCPCNS, NROASIENTO, IDTERCERO, REFERENCIA1, REFERENCIA2, FECHACTABLE, DETALLE, COMPROBANTE, DOCUMENTO")
REFERENCE = f"""
BEGIN;
INSERT INTO NVNV ({SAME}, NVNVCNS, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, SUC_CIA, F_MOVIMIENTO, TP_TERCERO, COD_CONTABLE, DB_CR, LOTE_SUMINISTRO)
    SELECT {SAME}, NROASIENTO, '2026', '03', '01', IDTERCERO, CPTCONVENIO, SUCURSAL, FECHACTABLE, 'T', CUENTA, TIPO, {BATCH} FROM MCH WHERE {FREE};
UPDATE FCTI SET LOTE_SUMINISTRO = {BATCH} WHERE (CNSFCT, N_CUOTA, CONVENIO) IN (SELECT CNSTABLA, N_CUOTA, CONVENIO FROM MCH WHERE {FREE});
UPDATE MCH SET LOTE_SUMINISTRO = {BATCH} WHERE {FREE};
COMMIT;
"""


def database(bench, lines):
    return bench.database(movement_script(employees=500, periods=3) + f"""
    WITH RECURSIVE {numbers('n', lines)} INSERT INTO MCH (COMPANIA, MCPCNS, NROASIENTO, FECHACTABLE, CUENTA, IDTERCERO, DETALLE,
            VALOR, TIPO, CCOSTO, CNSTABLA, N_CUOTA, MNJ_CONVENIO, CONVENIO, CPTCONVENIO)
        SELECT '01', 'V' || (100000 + i / 10), '' || (1 + i % 10), '2026-03-10', '28150505', 'E' || (10000 + i % 500),
            'Compra de suministros ' || i, 1000.25 + i, 'DB', '100', 'F' || (100000 + i), 1, 'F', 'C01', '100' FROM n;
    INSERT INTO FCTI (CNSFCT, N_CUOTA, CONVENIO) SELECT CNSTABLA, N_CUOTA, CONVENIO FROM MCH""")


def scenario(lines):
    return f"""
start Zqrb:WinGenNVNV
> window Generación de Novedades de Convenios
click ?CallLookup
> window Calendarios de Facturación
double ?LIST1 03
row ?LIST1 C01
click Generar
> message [Generar] Desea Realizar el Proceso?
lap before
answer Yes
> message [Generación de Novedades de Suministros] Proceso Terminado
lap generation
query SELECT COUNT(*) FROM NVNV
> row {lines}
"""


def run(bench):
    address = database(bench, LINES)
    runs = [(address, scenario(LINES), {"generation": REFERENCE}), (database(bench, 2 * LINES), scenario(2 * LINES))]
    (_, peak, once), (_, doubled_peak, twice) = bench.replays(runs, writes=True, tries=GROWTH_TRIES)
    bench.report_beside("Novelty generation", once, "generation", 8, peak)
    bench.report_growth("Novelty generation, twice the lines", once.tried, twice.tried, "generation", 2.3, doubled_peak)
