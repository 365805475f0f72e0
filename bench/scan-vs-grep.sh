#!/bin/sh
# karven-ini scan (the editor's whole-file scan: every section and parameter visited, the memo
# lines printed) against grep -n -i of the same pattern, taking turns (bench/common.sh's
# pair), on a file of 100,000 lines (10,000 sections of 9 keys, as bench_wholefilescan's),
# for a pattern in one line (a header), one in every tenth line and one that is nowhere.
# Goal: scan <= 5 grep. Usage: bench/scan-vs-grep.sh [KARVEN_INI]   (RUNS, CPUS as in common.sh)
set -e
. "$(dirname "$0")/common.sh"

file="$data/scan100k.ini"
[ -f "$file" ] || awk 'BEGIN {
    for (s = 1; s <= 10000; s++) {
        printf "[Section%05d]\n", s
        for (k = 1; k <= 9; k++)
            printf "Key%d=value %d of section %d\n", k, k, s
    }
}' > "$file"
mkdir -p "$XDG_CONFIG_HOME/karven"
printf '[Session]\r\n' > "$XDG_CONFIG_HOME/karven/KARVEN.INI"

echo "Medians of $runs runs of each, taking turns${CPUS:+, on processors $CPUS}; milliseconds."
echo
echo "| pattern | lines found | scan | grep -n -i | scan/grep |"
echo "|---|---|---|---|---|"
for pattern in Section05000 Key7= nowhere; do
    found=$(grep -c -i -- "$pattern" "$file" || true)
    set -- $(pair "$karven_ini scan -- $pattern $file" "grep -n -i -- $pattern $file")
    awk -v p="$pattern" -v f="$found" -v a="$1" -v b="$2" -v r="$3" 'BEGIN {
        printf "| `%s` | %d | %.1f | %.1f | %.2f |\n", p, f, a / 1000, b / 1000, r }'
done
