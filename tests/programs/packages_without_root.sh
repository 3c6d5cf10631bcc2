# Installing the missing packages says first what it needs. Without root and without sudo, or where sudo refuses, it
# gives the command to run as root and tries nothing; with sudo it says why sudo asks before sudo asks; as root it
# names what it installs, and keeps what the package tools say in a log that it shows when they fail.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

mkdir -p tools bin
cp "$tests/../tools/install-packages" tools/
printf '%s\n' '# Packages.' dpkg convenios-not-a-package '[test]' convenios-neither >packages.txt
for tool in bash dpkg-query dirname env cat mkdir tail; do ln -s "$(command -v $tool)" bin/; done
printf '#!/bin/sh\necho apt-get "$@" >>%s/apt-get.ran\necho "E: Unable to locate package $*"\n[ ! -e %s/apt-fails ]\n' \
    "$workplace" "$workplace" >bin/apt-get
chmod +x bin/apt-get

# install AS-USER SUDO: runs it as that user, with sudo that answers as SUDO says (none, refuses or lets).
install() {
    rm -f apt-get.ran bin/sudo build/install-packages.log
    printf '#!/bin/sh\necho %s\n' "$([ "$1" = root ] && echo 0 || echo 1000)" >bin/id
    case $2 in
        refuses) printf '#!/bin/sh\necho "beto is not in the sudoers file." >&2\nexit 1\n' >bin/sudo ;;
        lets) printf '#!/bin/sh\necho "[sudo] password for ana:"\n[ "$1" = -v ] || "$@"\n' >bin/sudo ;;
    esac
    chmod +x bin/id
    [ ! -e bin/sudo ] || chmod +x bin/sudo
    status=0
    PATH=$workplace/bin bin/bash tools/install-packages >told 2>&1 || status=$?
}
line="  apt-get update && apt-get install --no-install-recommends convenios-not-a-package"

install user none
[ $status = 1 ] || fail "without sudo it ended with $status: $(cat told)"
[ "$(cat told)" = "This machine lacks 1 package, and installing them needs root. Run this as root, then try again:
$line" ] || fail "without sudo it said: $(cat told)"
[ ! -e apt-get.ran ] || fail "apt-get was run without root"

install user refuses
[ $status = 1 ] || fail "outside the sudoers it ended with $status: $(cat told)"
told "outside the sudoers" told "^This machine lacks 1 package (convenios-not-a-package); installing them needs root, so sudo asks" \
    "^sudo did not let you install them (its words are in build/install-packages.log). Run this as root" "^$line$"
grep -q "not in the sudoers" build/install-packages.log || fail "sudo's words are not in the log"
[ ! -e apt-get.ran ] || fail "apt-get was run outside the sudoers"

install user lets
[ $status = 0 ] || fail "with sudo it ended with $status: $(cat told)"
[[ "$(head -n 2 told)" = "This machine lacks 1 package (convenios-not-a-package); installing them needs root, so sudo asks"*"
[sudo] password for ana:" ]] || fail "sudo asked before it was said why: $(cat told)"
told "with sudo" told "^Installing 1 package (convenios-not-a-package); the package tools' words go to build/install-packages.log$"
grep -q "install -y -qq --no-install-recommends convenios-not-a-package$" apt-get.ran || fail "apt-get: $(cat apt-get.ran)"

touch apt-fails
install root none
[ $status = 1 ] || fail "a failing apt-get ended with $status: $(cat told)"
told "a failing apt-get" told "^E: Unable to locate package" "^Installing the packages failed; the whole of what"
grep -q "Unable to locate" build/install-packages.log || fail "the package tools' words are not in the log"
