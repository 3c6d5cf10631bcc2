# Generations that run at once, or are killed half-way, leave one novelty to each stamped line and no other.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"
lines=3000

prepare() {
    new_database "$1"
    cat >prepare.scenario <<END
load fixtures/company.sql
sql WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $lines) INSERT INTO MCH (COMPANIA, MCPCNS, NROASIENTO, CONVENIO, MNJ_CONVENIO) SELECT '01', 'V1', '' || i, 'C01', 'F' FROM n
sql UPDATE MCH SET FECHACTABLE = '2026-03-10'
END
    convenios-replay --db "$database" prepare.scenario
}

expect_pairs() {  # expect_pairs COUNT WHAT
    local found
    found=$(ask "SELECT (SELECT COUNT(*) FROM NVNV), (SELECT COUNT(*) FROM MCH WHERE LOTE_SUMINISTRO <> ''),
        (SELECT COUNT(DISTINCT NROASIENTO) FROM NVNV JOIN MCH USING (COMPANIA, MCPCNS, NROASIENTO, LOTE_SUMINISTRO))")
    [ "$found" = "$1|$1|$1" ] || fail "$2: novelties, stamps and pairs are $found"
}

finished="message \[Generación de Novedades de Suministros\] Proceso Terminado$"
skipped="\\nC01 2026 03 01: no se tomó ninguna línea.$"

# told_once WHAT SUCCESSES: that many runs were told that they were done, and the others that they took nothing.
told_once() {
    local successes
    successes=$(cat first.out second.out | grep -c "$finished") || true
    [ "$successes" = "$2" ] || fail "$1: $successes runs were done: $(cat first.out second.out)"
    for out in first.out second.out; do grep -q "$finished" $out || told "$1" $out "$skipped"; done
}

at_once() {  # at_once QUESTIONS TIME TIME SUCCESSES: each process waits for the other before its last answer.
    generation "$2" "$1" "$(meeting)" >first.scenario
    generation "$3" "$1" "$(meeting)" >second.scenario
    run_both
    ! grep ERROR first.out second.out || fail "a run at $2 or $3 logged errors"
    expect_pairs $lines "runs at $2 and $3"
    told_once "runs at $2 and $3" "$4"
}

# The trace goes to the run log as the work goes on, so it tells when the first novelties are made.
killed() {  # killed QUESTIONS
    generation 12:00:00 "$1" >killed.scenario
    mkdir log
    TMPDIR=$PWD/log convenios-replay --db "$database" killed.scenario >killed.out &
    until grep -rqs "ACTUALIZANDO MCH" log; do kill -0 $! || fail "the run ended before it could be killed"; done
    kill -KILL $!
    wait $! 2>/dev/null || true
    rm -r log
}

for engine in sqlite postgresql; do
    prepare $engine
    at_once 1 10:00:00 10:00:01 1
    at_once 2 11:00:00 11:00:01 1
    at_once 2 11:30:00 11:30:00 1
    at_once 2 11:30:00 11:30:00 2 # The new batch id equals the old one: both rebuild it.

    # The rebuild was agreed to after the other workstation had rebuilt the batches it was asked about.
    generation 12:00:00 2 "$(mark asked; await rebuilt)" >first.scenario
    printf '%s\n' "$(await asked)" "$(generation 12:00:01 2)" "$(mark rebuilt)" >second.scenario
    run_both
    expect_pairs $lines "a rebuild agreed to late on $engine"
    told "a rebuild agreed to late on $engine" second.out "$finished"
    told "a rebuild agreed to late on $engine" first.out "$skipped" "cambiaron en otra estación"
done

for engine in sqlite postgresql; do
    [ $engine = sqlite ] && lines=20000 || lines=3000
    prepare $engine
    ask "INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Zqrb:GenNVNV', '1')"
    killed 1
    expect_pairs 0 "a new batch killed on $engine"
    ask "UPDATE VSV SET DATO = '0' WHERE IDVARIABLE = 'Zqrb:GenNVNV'"
    generation 10:00:00 1 >whole.scenario
    convenios-replay --db "$database" whole.scenario >whole.out
    ask "UPDATE VSV SET DATO = '1' WHERE IDVARIABLE = 'Zqrb:GenNVNV'"
    killed 2
    expect_pairs $lines "a rebuild killed on $engine"
done
