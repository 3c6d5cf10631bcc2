# The characters that codes, flags and clipped codes refuse, taken from Unicode's own categories: the first and the last
# character of each range of format, control, separator, private-use and unassigned characters, and some that read as
# nothing or as a blank. Written by the engine's shell, each is refused in all three, naming the column, and taken in
# free text. Rows that another program writes with such characters are refused, and a convenio whose employee's code
# has accents is liquidated and invoiced, alike on both engines.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/workplace.sh"

# The code points, one a line; the space is taken between characters, and PostgreSQL holds no NUL at all.
python3 - >characters <<'EOF'
import unicodedata
refused = {"Cf", "Cc", "Zs", "Zl", "Zp", "Co", "Cn"}
edges, previous = set(), None
for code in range(0x110000):
    category = unicodedata.category(chr(code))
    if category != previous:
        if previous in refused:
            edges |= {first, code - 1}
        previous, first = category, code
if previous in refused:
    edges |= {first, 0x10FFFF}
edges |= {0xAD, 0x200C, 0x200E, 0x2060, 0x3164, 0x180E}
print("\n".join(str(code) for code in sorted(edges - {0x00, 0x20})))
EOF
count=$(wc -l <characters)
[ "$count" -gt 1000 ] || fail "only $count characters"

# The statements that write each character within a code, a flag, a clipped code and a free text.
statements() {
    local char=$1
    while read -r code; do
        echo "INSERT INTO NVNV (CONVENIO, EMPLEADO) VALUES ('C01', 'E0' || $char($code) || '1');"
        echo "INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO, ESTADO) VALUES ('K$code', '2026', '03', '01', $char($code));"
        echo "INSERT INTO CNV (CONVENIO, POLITICA) VALUES ('K$code', 'POL' || $char($code) || 'BASE');"
        echo "INSERT INTO PRO (IDTERCERO, TELEFONOS) VALUES ('K$code', '555' || $char($code) || '01');"
    done <characters
}

for engine in sqlite postgresql; do
    new_database $engine
    convenios-replay --db "$database" /dev/null
    if [ $engine = sqlite ]; then
        statements char | sqlite3 "$database" >/dev/null 2>refusals || true
        refusal="CHECK constraint failed: "
    else
        statements chr | psql -qX "$database" >/dev/null 2>refusals || true
        refusal="violates check constraint \""
    fi
    for column in NVNV.EMPLEADO CPV.ESTADO CNV.POLITICA; do
        refused=$(grep -cF "$refusal$column" refusals || true)
        [ "$refused" = "$count" ] || fail "$column on $engine refused $refused of $count"
    done
    expect "the free text on $engine" "SELECT COUNT(*) FROM PRO; SELECT COUNT(*) FROM NVNV; SELECT COUNT(*) FROM CNV" \
        "$count 0 0"
done

# What made the liquidation and the closing misread is refused, naming the column: a calendar's state that looks blank,
# an employee followed by a soft hyphen or preceded by a blank, a policy module followed by a soft hyphen. What stays
# is March's: 48 hours of E01 at 10,000 and 10 of ÑANDÚ-01 at 5,000, less E01's 30,000.
for engine in sqlite postgresql; do
    new_database $engine
    replay "load fixtures/company.sql"
    if [ $engine = sqlite ]; then char=char; else char=chr; fi
    novelty="INSERT INTO NVNV (CONVENIO, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS, VALOR, TP_TERCERO) VALUES"
    while IFS='~' read -r statement column; do
        if told=$(ask "$statement" 2>&1 </dev/null); then fail "taken on $engine: $statement"; fi
        [[ $told = *"\"$column\""* || $told = *"constraint failed: $column"* ]] ||
            fail "on $engine, $statement is not refused for $column: $told"
    done <<EOF
UPDATE CPV SET ESTADO = $char(8204) WHERE CONVENIO = 'C01' AND MES = '03'~CPV.ESTADO
$novelty ('C01', '2026', '03', '01', 'E01' || $char(173), '001', 8, 0, 'E')~NVNV.EMPLEADO
$novelty ('C01', '2026', '03', '01', ' E01', '001', 8, 0, 'E')~NVNV.EMPLEADO
UPDATE CNV SET POLITICA = 'POLBASE' || $char(173) WHERE CONVENIO = 'C01'~CNV.POLITICA
EOF
    ask "INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE) VALUES ('ÑANDÚ-01', 'Ñandú', 'Íñigo');
        INSERT INTO EMPV (EMPLEADO, CONVENIO, F_INI, SALARIO) VALUES ('ÑANDÚ-01', 'C01', '2025-01-15', 1200000);
        $novelty ('C01', '2026', '03', '01', 'E01', '001', 48, 0, 'E'), ('C01', '2026', '03', '01', 'ÑANDÚ-01', '002', 10, 0, 'E'),
            ('C01', '2026', '03', '01', 'E01', '501', 0, 30000, 'E')"
    replay "$(liquidation C01)" "$(closing - "Con Nomina")"
    expect "March on $engine" "SELECT EMPLEADO || ':' || CAST(VALOR AS INTEGER) FROM MLC WHERE MES = '03' ORDER BY 1;
        SELECT CONVENIO || ':' || CAST(VALOR AS INTEGER) FROM FCT WHERE MES = '03'" \
        "E01:30000 E01:480000 ÑANDÚ-01:50000 C01:500000"
done
