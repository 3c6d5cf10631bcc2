# An SQLite file deleted, or replaced by an older copy, under a running instance: the instance writes nothing more,
# undoes what it was writing and tells the user, and the file at the path stays sound.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

moved="El calendario C01 2026 03 01 no se cerró.\\\\nError de la base de datos El archivo de la base de datos [^ ]*\.db se borró o se cambió por otro mientras el programa lo tenía abierto. Cierre el programa y vuelva a abrirlo con el archivo correcto\\\\nNo se escribió nada."

# closing_with COMMAND [COMMANDS BEFORE ACEPTAR]: March of C01 liquidated, and closed after the shell command.
closing_with() {
    printf '%s\n' "$(liquidation C01)" "shell $1" "$(closing - "Con Nomina" "${2:-}")" >script
    convenios-replay --db "$database" script >transcript || fail "$(cat transcript)"
}

# Deleted while the closing window is open: its invoice would go into a file that nobody can reach.
office sqlite company.sql march_novelties.sql
closing_with "rm $database"
told "deleted" transcript "$moved" "Proceso NO Terminado Satisfactoriamente"
[ ! -e "$database" ] || fail "a database was made again at the path"

# Replaced by an older copy, taken before the liquidation: the instance's log would spoil the other file.
office sqlite company.sql march_novelties.sql
sqlite3 "$database" ".backup older.db"
closing_with "mv older.db $database"
told "replaced" transcript "$moved" "Proceso NO Terminado Satisfactoriamente"
expect "the older copy after the instance" "PRAGMA integrity_check; SELECT COUNT(*) FROM MLC; SELECT COUNT(*) FROM FCT" "ok 0 0"

# Replaced while the closing writes its invoice, by a copy of the file alone, which holds the liquidation: the instance
# emptied its log into the file when the liquidation was written. The commit finds the copy and undoes the invoice.
office sqlite company.sql march_novelties.sql
closing_with "true" "before \"INSERT INTO FCT\" \"cp $database copy.db && mv copy.db $database\""
told "replaced at the commit" transcript "$moved" "Proceso NO Terminado Satisfactoriamente"
expect "the copy after the instance" "PRAGMA integrity_check; SELECT COUNT(*) FROM FCT; SELECT COUNT(*) FROM MLC" "ok 0 4"

# Moved away: the file keeps what the instance wrote into it before, its 4 rows of liquidation, and nothing after.
office sqlite company.sql march_novelties.sql
closing_with "mv $database moved.db"
told "moved away" transcript "$moved" "Proceso NO Terminado Satisfactoriamente"
database=$PWD/moved.db
expect "the file moved away" "PRAGMA integrity_check; SELECT COUNT(*) FROM MLC; SELECT COUNT(*) FROM FCT" "ok 4 0"
