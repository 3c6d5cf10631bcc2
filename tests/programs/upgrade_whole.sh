# The upgrade of a database of a previous version is whole or nothing: with the table that this version adds, and the
# module's indexes that another tool dropped, on a disk that fills at any point of it, beside a shell that reads the
# file meanwhile; another program's table named as this version's new one is told as such, with nothing changed; and
# the list of any number of bad values is written as they are found, in bounded memory, in the program's own file.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

version_of() { ask "SELECT VERSION FROM KHD_ESQUEMA; SELECT COUNT(*) FROM ${1:-sqlite_schema} WHERE upper(${2:-name}) = 'NVLQ'" | xargs; }

for engine in sqlite postgresql; do
    if [ $engine = sqlite ]; then tables="sqlite_schema" name=name; else tables="pg_tables" name=tablename; fi
    # Another program's table of the new table's name.
    previous_database $engine 1
    ask "CREATE TABLE NVLQ (CODIGO text)"
    if convenios-replay --db "$database" /dev/null 2>opening; then fail "opened with another program's NVLQ on $engine"; fi
    grep -qF "Su esquema es de la versión 1 y no se pudo llevar a la 4: la tabla NVLQ es de otro programa" opening ||
        fail "another program's NVLQ on $engine: $(cat opening)"
    [ "$(version_of $tables $name)" = "1 1" ] || fail "changed with another program's NVLQ on $engine"

    # The module's indexes that another tool dropped are made again; one that the rows do not allow is named.
    previous_database $engine 2
    cat fixtures/company.sql | CONVENIOS_DATABASE=$database engine-sql
    ask "DROP INDEX CPT_CPTLLAVE; DROP INDEX NVNV_NVNVLLAVE1; INSERT INTO CPT (CONCEPTO) VALUES ('001')"
    if convenios-replay --db "$database" /dev/null 2>opening; then fail "opened with a doubled key on $engine"; fi
    grep -qF "a la tabla CPT le falta su índice CPT_CPTLLAVE de CONCEPTO, y no se pudo hacer" opening ||
        fail "the doubled key on $engine: $(cat opening)"
    [ "$(version_of $tables $name)" = "2 0" ] || fail "changed with a doubled key on $engine"
    ask "DELETE FROM CPT WHERE CONCEPTO = '001' AND DESCRIPCION = ''"
    convenios-replay --db "$database" /dev/null
    [ "$(version_of $tables $name)" = "4 1" ] || fail "the upgrade with dropped indexes on $engine"
    told=$(ask "INSERT INTO CPT (CONCEPTO) VALUES ('001')" 2>&1) && fail "the key of CPT was not made again on $engine"
    [[ $told = *[Uu][Nn][Ii][Qq][Uu][Ee]* ]] || fail "the key of CPT on $engine: $told"
    if [ $engine = sqlite ]; then
        expect "the novelties' index" "SELECT COUNT(*) FROM sqlite_schema WHERE name = 'NVNV_NVNVLLAVE1'" 1
    else
        expect "the novelties' index" "SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'nvnv_nvnvllave1'" 1
    fi
done

# A disk that fills at any point of the upgrade leaves the file as it was, or brought to this version with its new
# table. The whole upgrade makes the file grow by so many pages: it is tried with room for some of them, spread over
# the upgrade, and for each of its last pages, where the new table is made.
previous_database sqlite 1
cat fixtures/company.sql | CONVENIOS_DATABASE=$database engine-sql
save_database
size=$(stat -c %s "$database")
convenios-replay --db "$database" /dev/null
grown=$((($(stat -c %s "$database") - size) / 4096))
outcomes=
for pages in $(seq 0 10 $((grown - 10))) $(seq $((grown - 8)) $((grown + 2))); do
    restore_database
    (
        ulimit -f $((size / 1024 + 4 * pages))
        trap '' XFSZ
        exec convenios-replay --db "$database" /dev/null
    ) 2>opening && outcome=opened || outcome=refused
    found=$(version_of)
    [ "$found" = "1 0" ] || [ "$found" = "4 1" ] || fail "with $pages pages more the file is at $found: $(cat opening)"
    [ $outcome = opened ] || grep -qF "No se pudo abrir la base de datos" opening || fail "with $pages pages more: $(cat opening)"
    expect "a sound file with $pages pages more" "PRAGMA integrity_check" ok
    outcomes+=" $outcome"
done
[[ $outcomes = *refused* && $outcomes = *opened* ]] || fail "the disk never filled, or always did: $outcomes"

# A shell that holds a read transaction on a file in a rollback journal for longer than a write usually waits: the
# upgrade waits for it to commit.
restore_database
{ echo "BEGIN; SELECT COUNT(*) FROM CPT;"; echo ".shell touch held"; sleep 7; echo "COMMIT;"; } | sqlite3 "$database" >/dev/null &
holder=$!
for i in $(seq 500); do [ ! -e held ] || break; sleep 0.01; done
convenios-replay --db "$database" /dev/null 2>opening || fail "beside a reader: $(cat opening)"
wait $holder
[ "$(version_of)" = "4 1" ] || fail "the upgrade beside a reader"

# Half a million bad values take no more memory than five thousand, and are all listed, in the program's own file: a
# link planted at its name is replaced, and what it named is left alone.
list=$workplace/data/convenios/filas-por-corregir.txt
mkdir -p "$(dirname "$list")"
echo "ajeno" >victim
for count in 5000 500000; do
    previous_database sqlite 1
    ask "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $count)
        INSERT INTO CPT (CONCEPTO) SELECT 'X' || (100000 + i) FROM n"
    ln -sf "$workplace/victim" "$list"
    # A build with the address sanitizer would keep freed memory aside: what is measured is what the program keeps.
    if ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0 \
        /usr/bin/time -f %M -o memory.$count convenios-replay --db "$database" /dev/null 2>opening; then
        fail "opened with $count bad values"
    fi
    grep -qF "$count valores no cumplen las reglas de las columnas; el primero: en la tabla CPT, la fila de CONCEPTO 'X100001'" opening ||
        fail "$count bad values: $(cat opening)"
    [ ! -L "$list" ] && [ "$(wc -l <"$list")" = $((count + 1)) ] || fail "the list of $count: $(ls -l "$list")"
    [ "$(cat victim)" = ajeno ] || fail "the link was followed"
done
grown=$(($(tail -1 memory.500000) - $(tail -1 memory.5000)))
[ $grown -lt 100000 ] || fail "half a million bad values took $grown KB more than five thousand"
