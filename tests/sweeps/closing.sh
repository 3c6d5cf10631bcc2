# Every invoiced row has its invoice, every invoice its rows, and no calendar closes with a row left over.
data="load fixtures/march_movement.sql"
# Calendars are reopened, so that the second run regenerates whatever the first one did invoice.
opening="sql UPDATE CPV SET ESTADO = '' WHERE MES = '03'
start Wqrb:CierreCNV
click ?Button4
check ?LOC:TODOS on
type ?GLO:CONVENIO C01
click ?CallLookup:2
click ?Select
click Aceptar
type ?GLO:F_CIERRE 31.03.2026
type ?GLO:GEN_IMS Con Nomina"
action="click Aceptar
answer Si
answer Si"
unsound="SELECT CNS FROM MLC JOIN CPV USING (CONVENIO, ANO, MES, PERIODO) WHERE REFERENCIA2 NOT IN (SELECT CNSFCT FROM FCT) AND (REFERENCIA2 <> '' OR CPV.ESTADO = '1')
    UNION ALL SELECT CNSFCT FROM FCT WHERE CNSFCT NOT IN (SELECT REFERENCIA2 FROM MLC)
    UNION ALL SELECT 'count' WHERE (SELECT COUNT(*) FROM MLC) <> 5"
outcome="SELECT CONVENIO, CAST(VALOR AS INTEGER), CPV.ESTADO FROM FCT JOIN CPV USING (CONVENIO, ANO, MES, PERIODO) ORDER BY 1"
expected="C01|570000|1 C02|60000|1"
