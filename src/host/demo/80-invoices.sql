-- The invoice format of the three convenios, the same module as a template, and 19 % of VAT in the billing support.
INSERT INTO LGJ (CODIGO, TITULO, ARCHIVO, FMT_CIR) VALUES ('FACTURA', 'Factura con detalle por empleado', 'MLC', 'FACT1');
INSERT INTO PLT (CODIGO, DESCRIPCION, TIPO) VALUES ('FACT1', 'Factura con detalle por empleado', 'Documento');
INSERT INTO VSV (IDVARIABLE, DESCRIPCION, TIPO, DATO) VALUES
    ('Zqbr:IvaSoporte', 'Porcentaje Iva para el soporte Facturación', 'Alfanumerica', '1900'),
    ('Zqrb:ImpClasif', 'Impresion facturas Clasificada', 'Alfanumerica', 'S');
