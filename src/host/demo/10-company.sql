-- The demonstration company: three convenios and thirty employees. February 2026 is closed and March is open.
UPDATE KHD_USUARIO SET COMPANIA = '01';
INSERT INTO EPR (COMPANIA, RAZONSOCIAL, NIT, REVISOR, NITREVISOR, TPREVISOR) VALUES
    ('01', 'Temporales del Caribe S.A.S.', '900456789-1', 'Beatriz Londoño Arias', '43123456', '58214-T');
INSERT INTO VSY (DESCRIPCION) VALUES ('Empresa de demostración');
INSERT INTO VSV (IDVARIABLE, DESCRIPCION, TIPO, DATO) VALUES
    ('MCH:MNJ_Convenio', 'Manejo de Suministros por Convenio', 'Numerica', '1');

INSERT INTO PRO (IDTERCERO, RAZONSOCIAL, NIT, DIRECCION, TELEFONOS) VALUES
    ('890100200', 'Hospital San Rafael E.S.E.', '890100200', 'Calle 45 # 12-30', '605 3401122'),
    ('800300400', 'Sociedad Portuaria del Norte S.A.', '800300400', 'Vía 40 # 85-100', '605 3718800'),
    ('891500600', 'Alcaldía de Villa Serena', '891500600', 'Carrera 5 # 8-15', '605 8772030'),
    ('830111222', 'Dotaciones Industriales Ltda.', '830111222', 'Calle 30 # 20-41', '605 3624455'),
    ('901333444', 'Papelería El Cóndor S.A.S.', '901333444', 'Carrera 44 # 36-18', '605 3517788'),
    ('72555666', 'Restaurante Doña Inés', '72555666', 'Calle 72 # 50-09', '300 5550199');

INSERT INTO CNV (CONVENIO, DESCRIPCION, POLITICA, PLTFCT, FORMATO, IDTERCERO, NIT, NROCONTRATO, FECHA_INI, FECHA_FIN) VALUES
    ('HOSPITAL', 'Hospital San Rafael', 'POLBASE', 'CIEBASE', 'FACTURA', '890100200', '890100200', 'HSR-014-2026', '2026-01-01', '2026-12-31'),
    ('PUERTO', 'Portuaria del Norte', 'POLBASE', 'CIEBASE', 'FACTURA', '800300400', '800300400', 'SPN-203', '2025-07-01', '2026-06-30'),
    ('ALCALDIA', 'Alcaldía de Villa Serena', 'POLBASE', 'CIEBASE', 'FACTURA', '891500600', '891500600', 'AVS-088', '2026-02-01', '2026-11-30');
INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, DESCRIPCION, F_INI, F_FIN, MES_CONTABLE, F_CIERRE, ESTADO)
    SELECT CONVENIO, '2026', '02', '01', 'Febrero', '2026-02-01', '2026-02-28', '02', '2026-02-28', '1' FROM CNV;
INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, DESCRIPCION, F_INI, F_FIN, MES_CONTABLE, F_CIERRE, ESTADO)
    SELECT CONVENIO, '2026', '03', '01', 'Marzo', '2026-03-01', '2026-03-31', '03', '2026-03-31', '' FROM CNV;

INSERT INTO CPT (CONCEPTO, DESCRIPCION, TIPO) VALUES
    ('001', 'Sueldo básico', '1'), ('010', 'Horas extras diurnas', '1'), ('020', 'Recargo nocturno', '1'),
    ('030', 'Auxilio de transporte', '1'), ('300', 'Dotación', '1'), ('310', 'Papelería', '1'), ('320', 'Alimentación', '1'),
    ('501', 'Ausencias', '2');
INSERT INTO CPTV (CONVENIO, CONCEPTO, CPTCNV, DESCRIPCION, PRIORIDAD)
    SELECT CONVENIO, CONCEPTO, substr(CONVENIO, 1, 1) || CONCEPTO, CPT.DESCRIPCION, CAST(CONCEPTO AS INTEGER) FROM CNV, CPT;

INSERT INTO NOM VALUES ('01', '01', 'Mensual, trabajadores en misión');
INSERT INTO TNM VALUES ('01', 240, 30, 8);
INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('ENF', 'Enfermería profesional'), ('AUX', 'Auxiliar de enfermería'),
    ('ASE', 'Servicios generales'), ('OPE', 'Operación de grúa'), ('CON', 'Conducción'), ('ADM', 'Asistencia administrativa');
INSERT INTO REL VALUES ('OBRA', 'Obra o labor'), ('FIJO', 'Término fijo');
INSERT INTO RSI VALUES ('NO', 'No sindicalizado'), ('SI', 'Sindicalizado');
INSERT INTO CCO VALUES ('100', 'Salud'), ('200', 'Logística'), ('300', 'Sector público');
INSERT INTO DTR (INDICE, DESCRIPCION, IND_CIA, DFPROMPT) VALUES ('Area', 'Áreas', 0, 'Área'),
    ('Depto', 'Departamentos', 0, 'Departamento'), ('Ccosto', 'Centros de costo', 1, 'Centro de Costo'), ('Grupo', 'Grupos', 0, 'Grupo');
INSERT INTO DTS VALUES ('Area', 'ASIS', 'Asistencial'), ('Area', 'SERV', 'Servicios'), ('Area', 'OPER', 'Operaciones'),
    ('Area', 'ADMI', 'Administración'), ('Depto', 'DIA', 'Turno de día'), ('Depto', 'NOC', 'Turno de noche'),
    ('Grupo', 'G1', 'Cuadrilla uno'), ('Grupo', 'G2', 'Cuadrilla dos');
INSERT INTO DTX SELECT 'Ccosto', CCOSTO, '01', DESCRIPCION FROM CCO;
INSERT INTO TRC (COMPANIA, INDICE) SELECT '01', INDICE FROM DTR;

INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, DOCTO_IDENT, F_ANTIGUEDAD, OFICIO, AREA, DPTO, CCOSTO, GRUPO, REL_LABORAL, REL_SINDICAL) VALUES
    ('1001', 'Álvarez Ruiz', 'Ana María', '74464097', '2020-07-01', 'ENF', 'ASIS', 'NOC', '100', 'G1', 'FIJO', 'SI'),
    ('1002', 'Bermúdez Soto', 'Carlos', '40722233', '2025-09-01', 'CON', 'OPER', 'DIA', '200', 'G2', 'OBRA', 'NO'),
    ('1003', 'Cárdenas Gil', 'Luz Dary', '80081935', '2023-01-01', 'ASE', 'SERV', 'DIA', '100', 'G1', 'OBRA', 'NO'),
    ('1004', 'Castaño Mejía', 'Jorge Iván', '36032582', '2019-07-16', 'ENF', 'ASIS', 'NOC', '100', 'G2', 'OBRA', 'NO'),
    ('1005', 'Díaz Peña', 'Marta', '40375836', '2020-02-16', 'ADM', 'ADMI', 'DIA', '300', 'G1', 'FIJO', 'NO'),
    ('1006', 'Echeverri Toro', 'Andrés', '38933677', '2025-10-01', 'ASE', 'SERV', 'DIA', '100', 'G2', 'OBRA', 'NO'),
    ('1007', 'Fernández Lara', 'Sofía', '60962626', '2024-11-01', 'OPE', 'OPER', 'NOC', '200', 'G1', 'OBRA', 'SI'),
    ('1008', 'Gómez Ospina', 'Julián', '84241552', '2019-04-01', 'AUX', 'ASIS', 'DIA', '100', 'G2', 'OBRA', 'NO'),
    ('1009', 'Gutiérrez Paz', 'Paola', '48874421', '2021-07-01', 'ASE', 'SERV', 'DIA', '100', 'G1', 'FIJO', 'NO'),
    ('1010', 'Hernández Mora', 'Óscar', '46809806', '2023-05-01', 'ASE', 'SERV', 'NOC', '300', 'G2', 'OBRA', 'NO'),
    ('1011', 'Ibáñez Rey', 'Inés', '44831903', '2023-10-01', 'AUX', 'ASIS', 'DIA', '100', 'G1', 'OBRA', 'NO'),
    ('1012', 'Jiménez Cano', 'Mauricio', '80982352', '2019-09-01', 'CON', 'OPER', 'DIA', '200', 'G2', 'OBRA', 'NO'),
    ('1013', 'López Arango', 'Camila', '38999533', '2023-04-16', 'ENF', 'ASIS', 'NOC', '100', 'G1', 'FIJO', 'SI'),
    ('1014', 'Martínez Vélez', 'Héctor', '88390467', '2025-06-16', 'AUX', 'ASIS', 'DIA', '100', 'G2', 'OBRA', 'NO'),
    ('1015', 'Muñoz Duque', 'Diana', '91825377', '2021-05-01', 'ADM', 'ADMI', 'DIA', '300', 'G1', 'OBRA', 'NO'),
    ('1016', 'Navarro Ríos', 'Felipe', '55127884', '2024-04-01', 'ENF', 'ASIS', 'NOC', '100', 'G2', 'OBRA', 'NO'),
    ('1017', 'Núñez Pardo', 'Rocío', '71298754', '2023-08-16', 'OPE', 'OPER', 'DIA', '200', 'G1', 'FIJO', 'NO'),
    ('1018', 'Ñustes Rojas', 'Wilson', '91241505', '2021-10-01', 'ASE', 'SERV', 'DIA', '100', 'G2', 'OBRA', 'NO'),
    ('1019', 'Ordóñez Silva', 'Ángela', '46846520', '2023-07-01', 'ENF', 'ASIS', 'NOC', '100', 'G1', 'OBRA', 'SI'),
    ('1020', 'Pérez Quintero', 'Germán', '76909953', '2020-08-16', 'ASE', 'SERV', 'DIA', '300', 'G2', 'OBRA', 'NO'),
    ('1021', 'Quiñones Mesa', 'Yolanda', '36262308', '2024-02-16', 'ASE', 'SERV', 'DIA', '100', 'G1', 'FIJO', 'NO'),
    ('1022', 'Ramírez León', 'Sebastián', '76650450', '2024-06-16', 'CON', 'OPER', 'NOC', '200', 'G2', 'OBRA', 'NO'),
    ('1023', 'Restrepo Uribe', 'Lucía', '92230843', '2019-02-16', 'AUX', 'ASIS', 'DIA', '100', 'G1', 'OBRA', 'NO'),
    ('1024', 'Sánchez Nieto', 'Fabián', '94632401', '2024-11-01', 'ASE', 'SERV', 'DIA', '100', 'G2', 'OBRA', 'NO'),
    ('1025', 'Suárez Marín', 'Natalia', '39142912', '2024-12-16', 'ADM', 'ADMI', 'NOC', '300', 'G1', 'FIJO', 'SI'),
    ('1026', 'Torres Acosta', 'Raúl', '90812891', '2021-12-16', 'ASE', 'SERV', 'DIA', '300', 'G2', 'OBRA', 'NO'),
    ('1027', 'Úsuga Zapata', 'Gloria', '77574257', '2019-08-16', 'OPE', 'OPER', 'DIA', '200', 'G1', 'OBRA', 'NO'),
    ('1028', 'Valencia Cruz', 'Nicolás', '53555071', '2023-02-16', 'CON', 'OPER', 'NOC', '200', 'G2', 'OBRA', 'NO'),
    ('1029', 'Vargas Beltrán', 'Teresa', '38912728', '2020-05-01', 'OPE', 'OPER', 'DIA', '200', 'G1', 'FIJO', 'NO'),
    ('1030', 'Zúñiga Prada', 'Hernán', '64234300', '2022-07-16', 'CON', 'OPER', 'DIA', '200', 'G2', 'OBRA', 'NO');
UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = '01', F_SALARIO = '2026-01-01';
INSERT INTO HSL (EMPLEADO, FECHA, SALARIO) SELECT EMPLEADO, F_SALARIO,
    CASE OFICIO WHEN 'ENF' THEN 3600000 WHEN 'OPE' THEN 3120000 WHEN 'CON' THEN 2400000 WHEN 'ASE' THEN 1800000 ELSE 2160000 END FROM EMP;
INSERT INTO EMPV (EMPLEADO, CONVENIO, F_INI, F_FIN, F_ANTIGUEDAD, SALARIO, F_SALARIO, TIPO_NOM, CLASE_NOM, OFICIO, AREA, DPTO, CCOSTO, GRUPO, REL_LABORAL, REL_SINDICAL)
    SELECT EMPLEADO, CONVENIO, FECHA_INI, FECHA_FIN, F_ANTIGUEDAD, SALARIO, F_SALARIO, TIPO_NOM, CLASE_NOM, OFICIO, AREA, DPTO, CCOSTO, GRUPO, REL_LABORAL, REL_SINDICAL
    FROM EMP JOIN HSL USING (EMPLEADO) JOIN CNV ON CONVENIO = CASE CCOSTO WHEN '100' THEN 'HOSPITAL' WHEN '200' THEN 'PUERTO' ELSE 'ALCALDIA' END;
