# A password that the database's address carries does not stay in the process list while the program runs.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
new_database postgresql

# The server trusts every local role, so any password opens it.
address=${database/admin@/admin:Secreto99@}
printf '%s\n' 'sql SELECT pg_sleep(3)' >script
convenios-replay --db "$address" script >/dev/null &
replaying=$!
asleep() {
    [ "$(psql -qXtA "$database" \
        -c "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND query LIKE 'SELECT pg_sleep%'")" = 1 ]
}
for _ in $(seq 300); do asleep && break; sleep 0.05; done
asleep || fail "the program never reached the database"
shown=$(tr '\0' ' ' </proc/$replaying/cmdline)
wait $replaying
[[ $shown != *Secreto99* ]] || fail "the process list shows the password: $shown"
[[ $shown == *admin:*********@* ]] || fail "the address is not shown as it was given, masked: $shown"
