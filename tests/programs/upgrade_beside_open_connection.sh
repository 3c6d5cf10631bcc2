# Another program that keeps its connection to a SQLite database of a previous version open while this one brings the
# file to the current version reads the new rules at its next statement, as SQLite does when the schema's number
# changes, and so cannot write what they refuse with the statements it had prepared under the old ones. A file that
# already holds every table of the module, as one of version 3 does, gets no new one, whose creation would change that
# number too: there the number that the upgrade itself raises is all that tells the other program.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# The table of the novelties written after a liquidation, as the program lays out a table without rules.
novelties_after_liquidation="CREATE TABLE NVLQ (
    CONVENIO TEXT NOT NULL DEFAULT '',
    ANO TEXT NOT NULL DEFAULT '',
    MES TEXT NOT NULL DEFAULT '',
    PERIODO TEXT NOT NULL DEFAULT '',
    EMPLEADO TEXT NOT NULL DEFAULT '');
CREATE UNIQUE INDEX NVLQ_NVLQLLAVE ON NVLQ (CONVENIO, ANO, MES, PERIODO, EMPLEADO);"

for version in 1 2 1+NVLQ 2+NVLQ 3; do
    new_database sqlite
    sqlite3 "$database" <"fixtures/previous/${version%+NVLQ}.sqlite.sql"
    [[ $version != *+NVLQ ]] || sqlite3 "$database" "$novelties_after_liquidation"
    sqlite3 "$database" <fixtures/company.sql

    # The shell reads the schema as it was, then waits, with no transaction open, while the program upgrades.
    coproc shell { sqlite3 -bail "$database" 2>&1; }
    # Bash forgets the coprocess's number once it has ended, which it may have before the wait.
    shell_pid=$shell_PID
    echo "SELECT COUNT(*) FROM MLC; SELECT 'read';" >&"${shell[1]}"
    read -r -t 30 count <&"${shell[0]}" && read -r -t 30 read <&"${shell[0]}" || fail "the shell on $version"
    [ "$count $read" = "0 read" ] || fail "the shell read $count $read on $version"
    convenios-replay --db "$database" /dev/null || fail "the upgrade of $version"
    expect "the version after $version" "SELECT VERSION > ${version%+NVLQ} FROM KHD_ESQUEMA" 1

    # A tab in an invoice number broke no rule of version 1 or 2, nor a leading blank in an employee's code one of
    # version 3; the shell's next insert meets the new rule.
    column=REFERENCIA2 value="'F' || char(9)"
    [ $version != 3 ] || column=EMPLEADO value="' E01'"
    echo "INSERT INTO MLC (CNS, $column) VALUES ('9', $value); SELECT 'inserted';" >&"${shell[1]}"
    read -r -t 30 told <&"${shell[0]}" || fail "the shell said nothing on $version"
    eval "exec ${shell[1]}>&-"
    wait "$shell_pid" || true
    [[ $told = *"CHECK constraint failed: MLC.$column"* ]] || fail "the kept connection on $version: $told"
    expect "the rows after $version" "SELECT COUNT(*) FROM MLC" 0
    expect "a sound file after $version" "PRAGMA integrity_check" ok
done
