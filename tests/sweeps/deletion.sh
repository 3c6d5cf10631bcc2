# C01's four rows and the two messages go together, or stay together.
data="load fixtures/march_movement.sql
sql INSERT INTO MGL (EMPLEADO) VALUES ('E01'), ('E04')"
opening="set GLO:CONVENIO C01
set GLO:ANO 2026
set GLO:MES 03
set GLO:PRD 01
start Wqrb:DelMLC
type ?GLO:DELMLC Global"
action="click Aceptar
answer OK"
unsound="SELECT * FROM (SELECT (SELECT COUNT(*) FROM MLC) AS M, COUNT(*) AS G FROM MGL) T WHERE (M, G) NOT IN (VALUES (5, 2), (1, 0))"
outcome="SELECT CNS FROM MLC UNION ALL SELECT EMPLEADO FROM MGL"
expected="5"
