# Each convenio has its earlier liquidation or the new one, in which 10 more hours of E02 add 50,000 to C01.
data="load fixtures/march_novelties.sql
load fixtures/march_movement.sql
sql UPDATE NVNV SET HORAS = 20 WHERE EMPLEADO = 'E02'"
opening="start Wqrb:LiqCNV
click ?Button4
check ?LOC:TODOS on
type ?GLO:CONVENIO C01
click ?CallLookup:2
click ?Select
click Aceptar"
action="click Aceptar"
outcome="SELECT CONVENIO, COUNT(CNS) AS N, CAST(COALESCE(SUM(MLC.VALOR), 0) AS INTEGER) AS V FROM CNV LEFT JOIN MLC USING (CONVENIO) GROUP BY 1 ORDER BY 1"
unsound="SELECT * FROM ($outcome) T WHERE (CONVENIO, N, V) NOT IN (VALUES ('C01', 4, 630000), ('C01', 4, 680000), ('C02', 1, 60000))"
expected="C01|4|680000 C02|1|60000"
