# Without root and without sudo, installing the missing packages stops with the command to run as root, and tries
# nothing.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

mkdir -p tools bin
cp "$tests/../tools/install-packages" tools/
printf '%s\n' '# Packages.' dpkg convenios-not-a-package '[test]' convenios-neither >packages.txt
for tool in bash dpkg-query dirname env cat; do ln -s "$(command -v $tool)" bin/; done
printf '#!/bin/sh\necho 1000\n' >bin/id
printf '#!/bin/sh\ntouch %s/apt-get.ran\n' "$workplace" >bin/apt-get
chmod +x bin/id bin/apt-get

status=0
PATH=$workplace/bin bin/bash tools/install-packages >told 2>&1 || status=$?
[ $status = 1 ] || fail "it ended with $status: $(cat told)"
told "without sudo" told "needs root" "apt-get update && apt-get install --no-install-recommends convenios-not-a-package$"
[ ! -e apt-get.ran ] || fail "apt-get was run without root"
