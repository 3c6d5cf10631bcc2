"""Zqrb:RptCompSumMLCMan over 50,000 posted rows and 200,000 accounting lines, against the shell printing the rows of
the builder's statements."""
from harness import GROWTH_TRIES, movement_script, numbers

FILTER = ("MLC.CONVENIO >= 'C01' AND MLC.CONVENIO <= 'C01' AND MLC.ANO || MLC.MES || MLC.PERIODO >= '20260301'"
          " AND MLC.ANO || MLC.MES || MLC.PERIODO <= '20260301'")
ORDER = "MLC.CONVENIO,MLC.ANO,MLC.MES,MLC.PERIODO,MLC.EMPLEADO,MLC.CONCEPTO"
SCENARIO = f"""
set GLO:FILTRADO "{FILTER}"
set GLO:ORDEN {ORDER}
start Zqrb:RptCompSumMLCMan
> window Destino del informe
lap before
click ?OK
> window Vista previa
lap report
"""


def script(vouchers):
    """Each voucher has five rows, each with its gross line and three taxes, and numbers its 20 entries from 1."""
    return movement_script(1000, concepts=5, periods=3) + f"""
    DELETE FROM MLC;
    UPDATE CPT SET TIPO = '1';
    UPDATE PRO SET DIRECCION = 'Calle 45 # 12-30', TELEFONOS = '605 3401122';
    INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE, DATO) VALUES ('Cuentas', '93959509', 'CUE:SuministroBruto', 'S');
    INSERT INTO CUE (COMPANIA, CUENTA, INDCPTORET) VALUES ('01', '236540', 'R'), ('01', '93959512', 'P'), ('01', '236704', 'V'),
        ('01', '23682005', 'I'), ('01', '28159001', 'O');
    WITH RECURSIVE {numbers('n', vouchers * 5)} INSERT INTO MLC (CNS, CONVENIO, ANO, MES, PERIODO, TERCERO, CONCEPTO, MCPCNS,
            NROASIENTO, REFERENCIA1, VALOR, DETALLE, FECHACTABLE)
        SELECT 1000000 + i, 'C01', '2026', '03', '01', 'E' || (10000 + i / 5 % 1000), 100 + i % 5, 'V' || (100000 + i / 5),
            i % 5 * 4 + 1, 'F' || i, 100000.25 + i, 'Uniformes y elementos de protección', '2026-03-05' FROM n;
    UPDATE MLC SET EMPLEADO = TERCERO, IDTERCERO = TERCERO, CPTCNV = 'V' || CONCEPTO;
    WITH RECURSIVE {numbers('n', 4)} INSERT INTO MCH (COMPANIA, MCPCNS, NROASIENTO, IDTERCERO, REFERENCIA1, CPTCONVENIO, DETALLE,
            FECHACTABLE, TIPO, VALOR, CUENTA)
        SELECT '01', MCPCNS, NROASIENTO + i, IDTERCERO, REFERENCIA1, CONCEPTO, DETALLE, FECHACTABLE, 'CR', VALOR / (1 + 9 * i),
            CASE WHEN i = 0 THEN '93959509' ELSE CASE (CNS + i) % 5 WHEN 0 THEN '236540' WHEN 1 THEN '93959512' WHEN 2 THEN '236704'
                WHEN 3 THEN '23682005' ELSE '28159001' END END
        FROM MLC, n ORDER BY 2, 3;
    """


def statements():
    lines = f"SELECT DISTINCT MCH.* FROM MCH,MLC WHERE MCH.MCPCNS = MLC.MCPCNS AND MCH.COMPANIA = '01' AND {FILTER} AND CUENTA IN"
    supplies = "FROM VGSD WHERE USO = 'Cuentas' AND IDVARIABLE LIKE 'CUE:Suministro%'"
    withholdings = "".join(
        f"{lines} (SELECT CUENTA FROM CUE WHERE COMPANIA = '01' AND INDCPTORET = '{kind}'){more};"
        for kind, more in [("R", ""), ("P", ""), ("V", " AND MCH.TIPO = 'CR'"), ("I", ""), ("O", "")])
    return f"""
    SELECT MLC.CNS,MLC.CONVENIO,MLC.ANO,MLC.MES,MLC.PERIODO,MLC.F_LIQ,CNV.DESCRIPCION,MLC.EMPLEADO,MLC.TERCERO,MLC.CPTCNV,
        CPTV.DESCRIPCION,MLC.REFERENCIA1,MLC.VALOR,MLC.IDTERCERO,MLC.DETALLE,MLC.FECHACTABLE,PRO.DIRECCION,PRO.TELEFONOS,MLC.CCOSTO,
        MLC.DPTO,MLC.AREA,MLC.OFICIO,MLC.GRUPO,MLC.SUBGRUPO,MLC.UBICACION,MLC.NIVEL,MLC.SECCION,MLC.SUC_CIA,MLC.DIVISION,
        MLC.SUBDIVISION,MLC.PROYECTO,MLC.CONCEPTO,PRO.RAZONSOCIAL,CPV.DESCRIPCION,CPV.MENSAJE,CPV.F_INI,CPV.F_FIN,MLC.NROASIENTO,
        MLC.MCPCNS,CPT.TIPO
    FROM MLC,PRO,CNV,CPTV,CPV,CPT WHERE MLC.CONVENIO = CNV.CONVENIO AND MLC.TERCERO = PRO.IDTERCERO AND MLC.CONVENIO = CPTV.CONVENIO
        AND MLC.CONCEPTO = CPTV.CONCEPTO AND MLC.CPTCNV = CPTV.CPTCNV AND MLC.CONVENIO = CPV.CONVENIO AND MLC.CONCEPTO = CPT.CONCEPTO
        AND MLC.ANO = CPV.ANO AND MLC.MES = CPV.MES AND MLC.PERIODO = CPV.PERIODO AND MLC.CONCEPTO NOT IN
        (SELECT CONCEPTO FROM CVRV WHERE CVRV.CONVENIO = MLC.CONVENIO AND CVRV.VARIABLE_ IN ('Qrb:NoImprimir')) AND {FILTER} ORDER BY {ORDER};
    SELECT DISTINCT PRO.* FROM PRO,MLC WHERE PRO.IDTERCERO = MLC.IDTERCERO AND {FILTER};
    SELECT DISTINCT CCOV.* FROM CCOV,MLC WHERE CCOV.CONVENIO = MLC.CONVENIO AND {FILTER};
    {lines} (SELECT IDENTIFICADOR {supplies});
    {withholdings}
    SELECT * {supplies} AND DATO = 'S';
    """


def run(bench):
    database = bench.database(script(10000))
    runs = [(database, SCENARIO, {"report": statements()}), (bench.database(script(20000)), SCENARIO)]
    (_, peak, once), (_, _, twice) = bench.replays(runs, tries=GROWTH_TRIES)
    bench.report_beside("Supply legalization", once, "report", 3, peak, 1024)
    bench.report_growth("Supply legalization, twice the data", once.tried, twice.tried, "report", 2.3)
