-- March's supply purchases, still free for the generation of novelties, and the instalments of their invoices. Each
-- voucher numbers its entries from 1, as the accounting does.
INSERT INTO MCH (MCPCNS, DOCUMENTO, FECHACTABLE, CONVENIO, IDTERCERO, CPTCONVENIO, CUENTA, VALOR, REFERENCIA1, DETALLE, CCOSTO, AREA,
        NROASIENTO, COMPANIA, ANO, MES, COMPROBANTE, TIPO, MNJ_CONVENIO, TABLA, CNSTABLA, N_CUOTA) VALUES
    ('CP3001', '3001', '2026-03-03', 'HOSPITAL', '830111222', '300', '28150505', 1850000, 'FV-7741', 'Uniformes antifluido', '100', 'ASIS',
        '1', '01', '2026', '03', 'COMPRAS', 'DB', 'F', 'FCT', 'P3001', 1),
    ('CP3002', '3002', '2026-03-10', 'HOSPITAL', '901333444', '310', '28150510', 420000, 'FE-1208', 'Formatos y carpetas', '100', 'ADMI',
        '1', '01', '2026', '03', 'COMPRAS', 'DB', 'F', 'FCT', 'P3002', 1),
    ('CP3003', '3003', '2026-03-27', 'HOSPITAL', '72555666', '320', '28150515', 960000, 'R-0315', 'Cenas del turno de noche', '100', 'SERV',
        '1', '01', '2026', '03', 'COMPRAS', 'DB', 'F', 'FCT', 'P3003', 1),
    ('CP3004', '3004', '2026-03-05', 'PUERTO', '830111222', '300', '28150505', 2740000, 'FV-7760', 'Cascos, botas y arneses', '200', 'OPER',
        '1', '01', '2026', '03', 'COMPRAS', 'DB', 'F', 'FCT', 'P3004', 1),
    ('CP3005', '3005', '2026-03-20', 'PUERTO', '72555666', '320', '28150515', 1280000, 'R-0309', 'Almuerzos en el muelle', '200', 'OPER',
        '1', '01', '2026', '03', 'COMPRAS', 'DB', 'F', 'FCT', 'P3005', 1),
    ('CP3006', '3006', '2026-03-12', 'ALCALDIA', '901333444', '310', '28150510', 615000, 'FE-1223', 'Resmas y tóner', '300', 'ADMI',
        '1', '01', '2026', '03', 'COMPRAS', 'DB', 'F', 'FCT', 'P3006', 1);
INSERT INTO FCTI (CNSFCT, N_CUOTA, CONVENIO) SELECT CNSTABLA, N_CUOTA, CONVENIO FROM MCH;

-- Choosing a cost centre in a novelty brings its usual area.
UPDATE TRC SET IND_DEPENDENCIA = '1' WHERE INDICE = 'Ccosto';
INSERT INTO DTUP (COMPANIA, INDICEPAPA, CODIGOPAPA, INDICEHIJO, CODIGOHIJO) VALUES
    ('01', 'Ccosto', '100', 'Area', 'ASIS'), ('01', 'Ccosto', '200', 'Area', 'OPER'), ('01', 'Ccosto', '300', 'Area', 'ADMI');
