# An office's server: the statements of docs/database.md are enough for a second user, and a database that cannot
# hold Spanish names is refused before anything is put into it.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

new_database postgresql
echo "load fixtures/company.sql" >script
convenios-replay --db "$database" script
on_server "CREATE ROLE ana LOGIN"
ask "$(sed -n '/^```sql/,/^```$/{/^```/!p}' "$tests/../docs/database.md")"
cat >script <<'END'
set GLO:CONVENIO C01
set GLO:ANO 2026
set GLO:MES 03
set GLO:PRD 01
start Zqrb:BrwNVNV
click Insertar
type ?NVNV:EMPLEADO E01
type ?NVNV:CONCEPTO 001
click Aceptar
print Borrar
query SELECT EMPLEADO FROM NVNV
END
seen=$(convenios-replay --db "${database/admin@/ana@}" --user ana script | grep -v ^window | xargs)
[ "$seen" = "value hidden row E01" ] || fail "the second user saw: $seen"

on_server "CREATE DATABASE bytes_$$ ENCODING SQL_ASCII LOCALE 'C' TEMPLATE template0"
databases+=("bytes_$$")
said=$(convenios --db "postgresql://admin@/bytes_$$?host=$CONVENIOS_TEST_PG" 2>&1) && fail "SQL_ASCII was accepted"
[[ $said = *"createdb -E UTF8"* ]] || fail "$said"
