-- Supplies that are already posted and liquidated, with every kind of tax, and the payroll to compare with the billing.
INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE, DATO)
    SELECT 'Cuentas', column1, 'CUE:Suministro' || column2, 'S' FROM (VALUES ('93959509', 'Bruto'), ('93959511', 'BrutoN'),
    ('93959510', 'Iva'), ('28150505', 'Bruto'), ('28150510', 'Bruto'), ('28150515', 'Bruto'));
INSERT INTO CUE (COMPANIA, CUENTA, INDCPTORET, DESCRIPCION) SELECT '01', * FROM (VALUES
    ('236540', 'R', 'Retención en la fuente por compras'), ('93959512', 'P', 'Impuesto al consumo'),
    ('236704', 'V', 'IVA retenido, régimen común'), ('236706', 'V', 'IVA retenido, régimen simplificado'),
    ('236705', '', 'Retenciones del exterior'), ('236810', 'I', 'ICA retenido'), ('23682005', 'I', 'ICA retenido, 7 por mil'),
    ('28159001', 'O', 'Estampilla Prohospital'), ('28159002', 'O', 'Estampilla Prodesarrollo'),
    ('28159003', 'O', 'Estampilla Proanciano'), ('28159004', 'O', 'Estampilla Propolitécnico'));
INSERT INTO CCOV (CONVENIO, INDICETRC, CODIGO, DESCRIPCION) VALUES
    ('HOSPITAL', 'Area', 'ASIS', 'Subgerencia asistencial'), ('HOSPITAL', 'Ccosto', '100', 'Salud'),
    ('PUERTO', 'Area', 'OPER', 'Dirección de operaciones'), ('PUERTO', 'Ccosto', '200', 'Logística'),
    ('ALCALDIA', 'Area', 'ADMI', 'Secretaría general'), ('ALCALDIA', 'Depto', 'DIA', 'Turno de día'),
    ('ALCALDIA', 'Ccosto', '300', 'Sector público');
INSERT INTO PRO (IDTERCERO, RAZONSOCIAL, NIT, DIRECCION, TELEFONOS) VALUES
    ('444000111', 'Safety Gear Panamá Inc.', '444000111', 'Zona Libre de Colón, local 14', '507 4451200');

-- In March only ALCALDIA has a batch, so that the other convenios can still generate their first.
CREATE TEMP TABLE PURCHASE (MCPCNS, FECHA, CONVENIO, IDTERCERO, CONCEPTO, VALOR, REFERENCIA1, DETALLE, CCOSTO, AREA, TAXES);
INSERT INTO PURCHASE VALUES
    ('LG2001', '2026-02-04', 'HOSPITAL', '830111222', '300', 3200000, 'FV-7502', 'Batas y zapatos clínicos', '100', 'ASIS', 'local'),
    ('LG2002', '2026-02-11', 'HOSPITAL', '901333444', '310', 540000, 'FE-1130', 'Historias clínicas', '100', 'ADMI', 'local'),
    ('LG2003', '2026-02-25', 'HOSPITAL', '72555666', '320', 1150000, 'R-0288', 'Cenas del turno de noche', '100', 'SERV', 'meals'),
    ('LG2004', '2026-02-09', 'PUERTO', '444000111', '300', 12400000, 'INV-5531', 'Arneses y líneas de vida', '200', 'OPER', 'abroad'),
    ('LG2005', '2026-02-20', 'PUERTO', '72555666', '320', 1460000, 'R-0281', 'Almuerzos en el muelle', '200', 'OPER', 'meals'),
    ('LG2006', '2026-02-16', 'ALCALDIA', '901333444', '310', 880000, 'FE-1152', 'Resmas y sobres', '300', 'ADMI', 'local'),
    ('LG3001', '2026-03-04', 'ALCALDIA', '830111222', '300', 1980000, 'FV-7752', 'Overoles y guantes', '300', 'SERV', 'local'),
    ('LG3002', '2026-03-09', 'ALCALDIA', '444000111', '300', 2650000, 'INV-5610', 'Máscaras y filtros', '300', 'SERV', 'abroad'),
    ('LG3003', '2026-03-18', 'ALCALDIA', '72555666', '320', 720000, 'R-0302', 'Refrigerios de la jornada de aseo', '300', 'ADMI', 'meals');

-- The lines of a voucher, as shares of the purchase, numbered from 1 in each voucher. The purchase and its VAT are
-- billed, each by its own reference.
CREATE TEMP TABLE SHARE (LINE, CUENTA, TIPO, RATE, BILLED, TAXES);
INSERT INTO SHARE VALUES
    ('01', '93959509', 'DB', 1, 'F', 'local meals abroad'), ('02', '93959510', 'DB', 0.19, 'F', 'local abroad'),
    ('03', '93959512', 'DB', 0.08, '', 'meals'), ('04', '236540', 'CR', 0.025, '', 'local meals'),
    ('05', '236704', 'CR', 0.0285, '', 'local'), ('06', '236706', 'CR', 0.012, '', 'meals'),
    ('07', '236705', 'CR', 0.1, '', 'abroad'), ('08', '23682005', 'CR', 0.007, '', 'local'), ('09', '236810', 'CR', 0.005, '', 'meals'),
    ('10', '28159001', 'CR', 0.01, '', 'local meals'), ('11', '28159002', 'CR', 0.005, '', 'local'),
    ('12', '28159003', 'CR', 0.02, '', 'local'), ('13', '28159004', 'CR', 0.004, '', 'local');
INSERT INTO MCH (COMPANIA, ANO, MES, MCPCNS, NROASIENTO, COMPROBANTE, DOCUMENTO, FECHACTABLE, CUENTA, TIPO, VALOR, IDTERCERO, REFERENCIA1,
        DETALLE, CCOSTO, AREA, CONVENIO, CPTCONVENIO, MNJ_CONVENIO, LOTE_SUMINISTRO)
    SELECT '01', '2026', substr(FECHA, 6, 2), MCPCNS, ltrim(LINE, '0'), 'COMPRAS', MCPCNS, FECHA, CUENTA, TIPO, round(VALOR * RATE), IDTERCERO,
        REFERENCIA1 || CASE LINE WHEN '02' THEN '-I' ELSE '' END, CASE LINE WHEN '02' THEN 'IVA de ' || REFERENCIA1 ELSE DETALLE END,
        CCOSTO, AREA, CONVENIO, CONCEPTO, BILLED,
        CASE BILLED WHEN 'F' THEN CONVENIO || '2026' || substr(FECHA, 6, 2) || '01' || '2026' || substr(FECHA, 6, 2) || '266120001' ELSE '' END
    FROM PURCHASE JOIN SHARE ON instr(SHARE.TAXES, PURCHASE.TAXES);
DROP TABLE PURCHASE;
DROP TABLE SHARE;

INSERT INTO NVNV (NVNVCNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, VALOR, F_MOVIMIENTO, CCOSTO, AREA, COMPANIA, MCPCNS, NROASIENTO,
        TP_TERCERO, IDTERCERO, REFERENCIA1, FECHACTABLE, DETALLE, COMPROBANTE, DOCUMENTO, COD_CONTABLE, DB_CR, LOTE_SUMINISTRO)
    SELECT MCPCNS || '-' || NROASIENTO, CONVENIO, ANO, MES, '01', IDTERCERO, CPTCONVENIO, VALOR, FECHACTABLE, CCOSTO, AREA, COMPANIA, MCPCNS, NROASIENTO,
        'T', IDTERCERO, REFERENCIA1, FECHACTABLE, DETALLE, COMPROBANTE, DOCUMENTO, CUENTA, TIPO, LOTE_SUMINISTRO
    FROM MCH WHERE MCPCNS LIKE 'LG%' AND MNJ_CONVENIO = 'F' ORDER BY 1;
INSERT INTO MLC (CNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, TERCERO, CONCEPTO, CPTCNV, F_LIQ, VALOR, CCOSTO, AREA, COMPANIA, MCPCNS, NROASIENTO,
        TP_TERCERO, IDTERCERO, REFERENCIA1, FECHACTABLE, DETALLE, COMPROBANTE, DOCUMENTO, COD_CONTABLE, DB_CR, LOTE_SUMINISTRO, REFERENCIA2)
    SELECT NVNVCNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, EMPLEADO, CONCEPTO, CPTCNV, F_FIN, N.VALOR, CCOSTO, AREA, COMPANIA, MCPCNS, NROASIENTO,
        TP_TERCERO, N.IDTERCERO, REFERENCIA1, FECHACTABLE, DETALLE, COMPROBANTE, DOCUMENTO, COD_CONTABLE, DB_CR, LOTE_SUMINISTRO, COALESCE(CNSFCT, '')
    FROM NVNV N JOIN CPTV USING (CONVENIO, CONCEPTO) JOIN CPV USING (CONVENIO, ANO, MES, PERIODO) LEFT JOIN FCT USING (CONVENIO, ANO, MES, PERIODO)
    WHERE MCPCNS LIKE 'LG%';
UPDATE FCT SET VALOR = VALOR + (SELECT TOTAL(VALOR) FROM MLC WHERE REFERENCIA2 = FCT.CNSFCT AND MCPCNS LIKE 'LG%');

-- The payroll paid what was billed, but for some overtime at a higher rate and some night work that it missed.
INSERT INTO CPR SELECT DISTINCT '01', '01', ANO, MES, PERIODO, DESCRIPCION FROM CPV;
INSERT INTO AGC VALUES ('NOMI', 'Base de la nómina'), ('FACT', 'Base facturada');
INSERT INTO CAD SELECT AGRUPACION, CONCEPTO, CASE TIPO WHEN '1' THEN '+' ELSE '-' END, 100
    FROM AGC, CPT WHERE AGRUPACION IN ('NOMI', 'FACT') AND CONCEPTO NOT LIKE '3%';
INSERT INTO MLQ (EMPLEADO, CONCEPTO, HORAS, VALOR, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, AREA, DPTO, CCOSTO, OFICIO, GRUPO, REL_LABORAL, REL_SINDICAL)
    SELECT EMPLEADO, CONCEPTO, HORAS, CASE WHEN CONCEPTO = '010' AND EMPLEADO % 4 = 0 THEN VALOR * 1.25 ELSE VALOR END,
        TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, AREA, DPTO, CCOSTO, OFICIO, GRUPO, REL_LABORAL, REL_SINDICAL
    FROM MLC WHERE TP_TERCERO = 'E' AND NOT (CONCEPTO = '020' AND EMPLEADO % 5 = 0) ORDER BY CNS;
