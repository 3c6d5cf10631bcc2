"""The two exports, 200,000 rows into 10,000 lines of 30 columns, against the shell printing their statement."""
from harness import numbers

SELECTION = """MLC.EMPLEADO = EMP.EMPLEADO AND MLC.CONVENIO = 'C01'
    AND MLC.ANO || MLC.MES || MLC.PERIODO >= '20260301' AND MLC.ANO || MLC.MES || MLC.PERIODO <= '20260301'
    AND MLC.EMPLEADO >= '' AND MLC.EMPLEADO <= 'E19999' ORDER BY MLC.CONVENIO,MLC.ANO,MLC.MES,MLC.PERIODO,MLC.EMPLEADO,MLC.CONCEPTO;"""
PRINTABLE = """MLC.CONCEPTO NOT IN
    (SELECT CONCEPTO FROM CVRV WHERE CVRV.CONVENIO = MLC.CONVENIO AND CVRV.VARIABLE_ IN ('Qrb:NoImprimir')) AND """

# Each group holds four of the 20 concepts. Of the text's columns four are fields; of the workbook's, four are looked up and four special.
DEFINITIONS = f"""
INSERT INTO LGJ (CODIGO, ARCHIVO, SALIDA, ARCHIVO_EXP, FILA_INICIAL) VALUES ('PLANO', 'MLC', 'Archivo', 'plano.txt', ''), ('LIBRO', 'MLC', 'Excel', 'libro.xlsx', '2');
WITH RECURSIVE {numbers('n', 30)} INSERT INTO CRG (INFORME, RENGLON, POSICION, LONGITUD, CELDA, FORMATO, AGRCPT)
    SELECT CODIGO, 100 + i, 1 + 12 * i, 12, iif(i < 26, '', 'A') || char(65 + i % 26), iif(CODIGO = 'PLANO', 'Real2d', 'Agrupacion'), 'G' || i FROM n, LGJ;
UPDATE CRG SET AGRCPT = '', FORMATO = iif(INFORME = 'PLANO', '', 'Campo'), ARCHIVO = 'MLC', CAMPO = 'EMPLEADO' WHERE RENGLON < '104';
UPDATE CRG SET ARCHIVO = 'EMP', CAMPO = 'APELLIDO' WHERE INFORME = 'LIBRO' AND RENGLON = '101';
UPDATE CRG SET FORMATO = 'Funcion', REGLA = 'buscardsc(OFICIO,DESCRIPCION,EMP,OFI)' WHERE INFORME = 'LIBRO' AND RENGLON = '102';
INSERT INTO CAD SELECT AGRCPT, CONCEPTO, '+', 100 FROM CRG, CPT WHERE INFORME = 'PLANO' AND AGRCPT <> '' AND RENGLON % 5 = CONCEPTO % 5;
UPDATE CRG SET AGRCPT = '%' || substr('CNTNROESEHSL', 1 + 3 * (RENGLON - 126), 3) WHERE INFORME = 'LIBRO' AND RENGLON >= '126';
INSERT INTO AGC (AGRUPACION) SELECT DISTINCT AGRCPT FROM CRG WHERE AGRCPT <> '';
UPDATE EMP SET F_SALARIO = '2026-01-01';
INSERT INTO HSL (EMPLEADO, FECHA, SALARIO) SELECT EMPLEADO, F_SALARIO, 2400000 FROM EMP;
INSERT INTO ESE (EMPLEADO, VALOR) SELECT EMPLEADO, 45000 FROM EMP;
"""


def scenario(definition, button, check):
    return f"""
shell /usr/bin/python3 -c "import openpyxl; openpyxl.Workbook().save('libro.xlsx')"
start Wqrb:WinDisHoras
type ?GLO:CONVENIO C01
type ?GLO:F_D 01.03.2026
type ?GLO:F_H 31.03.2026
type ?GLO:TIP_PR Columnaria
type ?GLO:INFORME {definition}
click Clasificacion
row ?LIST1 Empleado
click "Indicar Clasificacion"
type ?QCL:CNS 1
type ?QCL:HASTA E19999
click Aceptar
click "Continuar con Informe"
lap before
click {button}
lap export
shell {check}
"""


def run(bench):
    database = bench.copy(bench.movement())
    bench.sql(database, DEFINITIONS)
    for name, condition, script in [
        ("Fixed-position export", PRINTABLE + SELECTION, scenario("PLANO", "?OK", "test $(wc -l < plano.txt) = 10000")),
        ("Spreadsheet export", SELECTION, scenario("LIBRO", "Aceptar", "/usr/bin/python3 -c \"import zipfile; "
            "assert b'AD10001' in zipfile.ZipFile('libro.xlsx').read('xl/worksheets/sheet1.xml')\"")),
    ]:
        _, peak, measure = bench.replay(database, script, references={"export": "SELECT * FROM MLC,EMP WHERE " + condition})
        bench.report_beside(name, measure, "export", 3, peak, 400)
