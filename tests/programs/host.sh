# The desktop program's command line, and what it does before it needs a display.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

refuses() {  # refuses TEXT ARGUMENT...: exits with 1 after one line that holds the text.
    local said status=0
    said=$(convenios "${@:2}" 2>&1) || status=$?
    [[ $status = 1 && $said = *"$1"* && $said != *$'\n'* ]] || fail "${*:2}: $status, $said"
}

[[ $(convenios --help) = Uso:* && $(convenios --version) = "convenios "[0-9]* ]] || fail "help or version"
refuses "No se entiende" Wqrb:Nada
refuses "Falta el valor" --db

refuses "pantalla" --db propia.db
[ "$(sqlite3 propia.db 'SELECT COUNT(*) FROM CNV')" = 0 ] || fail "demonstration data in a named database"
[ "$(sqlite3 propia.db 'SELECT USUARIO FROM KHD_USUARIO')" = "$(id -un)" ] || fail "the first user"
[ ! -e data ] || fail "the demonstration was made though a database was named"

DISPLAY=:9999 refuses "pantalla"
[ "$(sqlite3 data/convenios/demostracion.db 'SELECT COUNT(*) FROM EMP')" = 30 ] || fail "the demonstration company"

# With a display it stays open, on its menu or on the procedure named.
for procedure in "" Wqrb:Mnu; do
    status=0
    QT_QPA_PLATFORM=offscreen timeout 1 convenios $procedure 2>/dev/null || status=$?
    [ $status = 124 ] || fail "convenios $procedure ended with $status"
done
