# An assignment has either its old salary or the one of the history, never a blank in place of an unread one.
data="sql INSERT INTO HSL (EMPLEADO, FECHA, SALARIO) SELECT EMPLEADO, F_INI, SALARIO + 1 FROM EMPV"
opening="start Zqrb:WinActEMPV
type ?GLO:CONV_D C01
type ?GLO:CONV_H C01"
action="click Generar"
unsound="SELECT * FROM HSL H LEFT JOIN EMPV V USING (EMPLEADO) WHERE V.SALARIO IS NULL OR H.SALARIO - V.SALARIO NOT IN (0, 1)"
outcome="SELECT CAST(SALARIO AS INTEGER) FROM EMPV ORDER BY EMPLEADO"
expected="2400001 1200001 3600001 1800000"
