-- A fixed-position file and a workbook definition. Classified by "Empleado", each gives a line to an employee.
INSERT INTO LGJ (CODIGO, TITULO, ARCHIVO, SALIDA, ARCHIVO_EXP, FILA_INICIAL) VALUES
    ('PLANO', 'Archivo plano de horas y valores', 'MLC', 'Archivo', '$DATA' || '/distribucion.txt', ''),
    ('LIBRO', 'Libro de horas por empleado', 'MLC', 'Excel', '$DATA' || '/distribucion.xlsx', '5');

INSERT INTO CRG (INFORME, RENGLON, POSICION, LONGITUD, ARCHIVO, CAMPO, FORMATO, JUSTIFICACION, CONSTANTE, AGRCPT, AGRTIPO) VALUES
    ('PLANO', '010', 1, 2, '', '', '', 'Izquierda', 'DH', '', ''),
    ('PLANO', '020', 4, 10, 'MLC', 'CONVENIO', '', 'Izquierda', '', '', ''),
    ('PLANO', '030', 15, 8, 'MLC', 'EMPLEADO', '', 'Izquierda', '', '', ''),
    ('PLANO', '040', 24, 8, 'MLC', 'F_LIQ', 'FechaAMD', '', '', '', ''),
    ('PLANO', '050', 33, 9, '', '', 'Real2d', 'Derecha', '', 'SUEL', 'Horas'),
    ('PLANO', '060', 43, 9, '', '', 'Real2d', 'Derecha', '', 'EXTR', 'Horas'),
    ('PLANO', '070', 53, 15, '', '', 'Real2d', 'Derecha', '', 'TOTA', 'Valor');

INSERT INTO AGC VALUES ('%ESE', 'Servicios del empleado');
INSERT INTO ESE (EMPLEADO, VALOR) SELECT EMPLEADO, 45000 FROM EMP WHERE CAST(EMPLEADO AS INTEGER) % 3 = 0;
INSERT INTO CRG (INFORME, RENGLON, CELDA, FORMATO, ARCHIVO, CAMPO, REGLA, AGRCPT, AGRTIPO) VALUES
    ('LIBRO', '010', 'A', 'Campo', 'MLC', 'EMPLEADO', '', '', ''),
    ('LIBRO', '020', 'B', 'Campo', 'EMP', 'APELLIDO', '', '', ''),
    ('LIBRO', '030', 'C', 'Campo', 'EMP', 'NOMBRE', '', '', ''),
    ('LIBRO', '040', 'D', 'Funcion', '', '', 'buscardsc(OFICIO,DESCRIPCION,EMP,OFI)', '', ''),
    ('LIBRO', '050', 'E', 'Agrupacion', '', '', '', 'SUEL', 'Horas'),
    ('LIBRO', '060', 'F', 'Agrupacion', '', '', '', 'EXTR', 'Horas'),
    ('LIBRO', '070', 'G', 'Agrupacion', '', '', '', 'RECA', 'Horas'),
    ('LIBRO', '080', 'H', 'Agrupacion', '', '', '', '%ESE', 'Valor'),
    ('LIBRO', '090', 'I', 'Agrupacion', '', '', '', 'TOTA', 'Valor'),
    ('LIBRO', '100', 'J', 'Funcion', '', '', 'fechasys', '', '');
