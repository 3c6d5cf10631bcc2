# An office's PostgreSQL database of a previous version and its clerks' roles, given their rights as docs/database.md
# shows, one of them with a schema of its own name: a clerk who opens it first is told in Spanish to open it with the
# owner's role, and nothing changes; once the owner has, the clerks liquidate and close on it, NVLQ included, in the
# schema that holds the module's tables, and no second company is made.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

clerk=clerk_$$
previous_database postgresql 2
cat fixtures/company.sql fixtures/march_novelties.sql | CONVENIOS_DATABASE=$database engine-sql
on_server "CREATE ROLE $clerk LOGIN"
# The rights of docs/database.md's first block, and the row of a user in the group of every right that it gives inline.
ask "$(awk '/^```sql/ { block++; inside = 1; next } /^```$/ { inside = 0 } inside && block == 1' "$tests/../docs/database.md" |
    sed "s/\bana\b/$clerk/g"); INSERT INTO KHD_USUARIO (USUARIO, GRUPO) VALUES ('$clerk', 'ADM')"
ask "CREATE SCHEMA $clerk AUTHORIZATION $clerk"
as_clerk=${database/admin@/$clerk@}
expect "the clerk's own schema comes first" "SET ROLE $clerk; SELECT current_schema()" "$clerk"

if convenios-replay --db "$as_clerk" --user "$clerk" /dev/null 2>opening; then fail "the clerk upgraded it"; fi
grep -qF "Su esquema es de la versión 2 y no se pudo llevar a la 4: la tabla agc es del rol admin, y solo su dueño puede cambiar sus reglas, no el rol $clerk. Ábrala una vez con el rol dueño de la base de datos; no se cambió nada" opening ||
    fail "the clerk was told: $(cat opening)"
expect "nothing changed for the clerk" "SELECT VERSION FROM KHD_ESQUEMA; SELECT COUNT(*) FROM pg_tables WHERE schemaname = '$clerk'" "2 0"

convenios-replay --db "$database" /dev/null
expect "the owner's upgrade" "SELECT VERSION FROM KHD_ESQUEMA" 4
# March is liquidated and closed by the clerk: 48 hours of E01 at 10,000 and 10 of E02 at 5,000, less E01's 30,000,
# and T02's supply of 70,000. The liquidation writes NVLQ.
printf '%s\n' "$(liquidation C01)" "$(closing - "Con Nomina")" >script
convenios-replay --db "$as_clerk" --user "$clerk" script >transcript || fail "the clerk's March: $(cat transcript)"
expect "the clerk's March" "SELECT CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03';
    SELECT COUNT(*) FROM pg_tables WHERE schemaname = '$clerk'" "C01:570000 0"
expect "NVLQ's rights" "SELECT has_table_privilege('$clerk', 'nvlq', 'INSERT'), has_table_privilege('$clerk', 'nvlq', 'DELETE')" "t|t"
