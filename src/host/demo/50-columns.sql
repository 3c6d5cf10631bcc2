-- Concept groups, a printed columnar definition, and the salaries per trade of the special report.
INSERT INTO AGC VALUES ('SUEL', 'Sueldo'), ('EXTR', 'Horas extras'), ('RECA', 'Recargos'), ('TRAN', 'Transporte'),
    ('AUSE', 'Ausencias'), ('TOTA', 'Todo lo laboral');
INSERT INTO CAD VALUES ('SUEL', '001', '+', 0), ('EXTR', '010', '+', 0), ('RECA', '020', '+', 0), ('TRAN', '030', '+', 0),
    ('AUSE', '501', '+', 0), ('TOTA', '001', '+', 0), ('TOTA', '010', '+', 0), ('TOTA', '020', '+', 0), ('TOTA', '030', '+', 0),
    ('TOTA', '501', '-', 0);

INSERT INTO LGJ (CODIGO, TITULO, ARCHIVO, SALIDA) VALUES ('HORAS', 'Horas y valores por empleado', 'MLC', 'Impresora');
INSERT INTO CRG (INFORME, RENGLON, PRMCOL, SGDCOL, AGRCPT, AGRTIPO) VALUES
    ('HORAS', '010', 'Horas', 'ordinarias', 'SUEL', 'Horas'), ('HORAS', '020', 'Valor', 'sueldo', 'SUEL', 'Valor'),
    ('HORAS', '030', 'Horas', 'extras', 'EXTR', 'Horas'), ('HORAS', '040', 'Valor', 'extras', 'EXTR', 'Valor'),
    ('HORAS', '050', 'Horas', 'nocturnas', 'RECA', 'Horas'), ('HORAS', '060', 'Valor', 'recargo', 'RECA', 'Valor'),
    ('HORAS', '070', 'Auxilio de', 'transporte', 'TRAN', 'Valor'), ('HORAS', '080', 'Horas', 'ausente', 'AUSE', 'Horas'),
    ('HORAS', '090', 'Valor', 'ausencias', 'AUSE', 'Valor'), ('HORAS', '100', 'Total a', 'facturar', 'TOTA', 'Valor');

INSERT INTO VSV (IDVARIABLE, DESCRIPCION, TIPO, DATO) VALUES
    ('Zqrb:BusSalOSA', 'Buscar salarios del OSA', 'Alfanumerica', 'O'), ('Zqrb:FactHExtra', 'Factor de la hora extra', 'Alfanumerica', '100');
INSERT INTO OSA (OFICIO, VALOR_ORDINARIO, VALOR_EXTRA) SELECT OFICIO, MAX(SALARIO), MAX(SALARIO) * 1.25 FROM EMPV GROUP BY OFICIO;
