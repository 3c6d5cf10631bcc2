# Sourced by tests that run the programs, with the build folder in $build. It moves to an empty folder that is removed
# afterwards, with links to ./fixtures and to the sample and test modules in ./plugins.
tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$build" && pwd)
workplace=$(mktemp -d)
databases=()

on_server() { psql -qX -v ON_ERROR_STOP=1 -h "$CONVENIOS_TEST_PG" -U admin -d postgres "${@/#/--command=}"; }

leave_workplace() {
    for name in "${databases[@]}"; do on_server "DROP DATABASE $name WITH (FORCE)"; done
    rm -rf "$workplace"
}
trap leave_workplace EXIT

cd "$workplace"
export XDG_DATA_HOME=$workplace/data XDG_RUNTIME_DIR=$workplace TMPDIR=$workplace PATH=$build/bin:$tests/support:$PATH
# Some transcripts quote the system's own error texts.
export LC_ALL=C.UTF-8 LANGUAGE=
ln -s "$tests/fixtures" fixtures
mkdir plugins
for module in "$build"/lib/convenios/plugins/*.DLL "$build"/tests/plugins/*.DLL; do
    [ ! -e "$module" ] || ln -s "$module" plugins/
done

# new_database sqlite|postgresql: leaves the address of an empty database in $database.
new_database() {
    local name=test_$$_$RANDOM$RANDOM
    database=$workplace/$name.db
    [ "$1" = postgresql ] || return 0
    : "${CONVENIOS_TEST_PG:?no PostgreSQL server; run this through ./test or tools/with-postgres}"
    on_server "CREATE DATABASE $name STRATEGY FILE_COPY"
    databases+=("$name")
    database="postgresql://admin@/$name?host=$CONVENIOS_TEST_PG"
}

# save_database, restore_database: keep a copy of $database, which nobody may have open, and go back to it.
save_database() {
    if [[ $database != postgresql:* ]]; then sqlite3 "$database" ".backup saved.db" && return; fi
    on_server "CREATE DATABASE saved_${databases[-1]} TEMPLATE ${databases[-1]} STRATEGY FILE_COPY"
    databases=("saved_${databases[-1]}" "${databases[@]}")
}

restore_database() {
    if [[ $database != postgresql:* ]]; then rm "$database"* && cp saved.db "$database" && return; fi
    on_server "DROP DATABASE ${databases[-1]} WITH (FORCE)" \
        "CREATE DATABASE ${databases[-1]} TEMPLATE saved_${databases[-1]} STRATEGY FILE_COPY"
}

# ask STATEMENT: prints its rows from $database, through the engine's own shell.
ask() { CONVENIOS_DATABASE=$database engine-sql "$1"; }

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
