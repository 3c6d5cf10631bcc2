# An SQLite file that the user may only read is refused at opening, in Spanish, and left as it was: whether the file
# itself is read-only or its folder is.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

office sqlite company.sql
mkdir office && mv "$database" office/ && database=$PWD/office/$(basename "$database")
before=$(sha256sum "$database")
echo "start Wqrb:LiqCNV" >script
# as_clerk FILE FOLDER: the program opens the file with those permissions on it and its folder. Root may write
# anything: the program then runs as nobody, in folders it may use.
as_clerk() {
    [ "$(id -u)" != 0 ] || chmod -R a+rwX "$workplace"
    chmod "$1" "$database" && chmod "$2" office
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups convenios-replay --db "$database" script
    else
        convenios-replay --db "$database" script
    fi
}

for permissions in "a-w a+rwx" "a+rw a-w"; do
    ! as_clerk $permissions >transcript 2>&1 || fail "it opened with $permissions: $(cat transcript)"
    told "with $permissions" transcript "Este usuario solo puede leer el archivo de la base de datos.*pida que le den permiso"
    ! grep -qi "readonly\|unable to open\|^window" transcript || fail "with $permissions: $(cat transcript)"
    chmod -R u+w office
    [ "$(sha256sum "$database")" = "$before" ] || fail "with $permissions the file changed"
    [ -z "$(find office -name '*-wal' -o -name '*-shm')" ] || fail "with $permissions a log was left: $(ls office)"
done
