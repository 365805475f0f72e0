#!/bin/sh
# Opening a file in the editor to a shown window, against one `wc -l` pass over the same file
# and the editor's start on an empty file, and the editor's peak resident memory per file
# shape less that of the empty program. The editor runs on the offscreen platform and ends as
# soon as its window is painted (KARVEN_QUIT_WHEN_SHOWN=1); /usr/bin/time (package time)
# measures its memory. Goals: open - empty <= 2 wc (ordinary.ini, 50 MB); peak - empty <= 2x
# the file's size for every shape. For scale, `dd` with one block of the file's size: the cost
# of reading the file into one fresh buffer, which the editor pays and wc -l does not.
# Usage: bench/editor-open.sh [KARVEN]   (RUNS, KARVEN_BENCH_DIR as in common.sh)
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
karven=${1:-$top/build/bin/karven}
[ -x "$karven" ] || { echo "no karven at $karven" >&2; exit 2; }
. "$top/bench/common.sh" "$top/build/bin/karven-ini"
# The editor needs its settings file, else it writes the template and ends.
mkdir -p "$XDG_CONFIG_HOME/karven"
printf '[Session]\r\n' > "$XDG_CONFIG_HOME/karven/KARVEN.INI"
printf '[Empty]\r\n' > "$data/empty-editor.ini"
export QT_QPA_PLATFORM=offscreen KARVEN_QUIT_WHEN_SHOWN=1 KARVEN_SPLASH_MS=0

editor() { "$karven" "$1" > /dev/null 2>&1; }
peak() { /usr/bin/time -f %M "$karven" "$1" 2>&1 > /dev/null | tail -1; }

file=$data/ordinary.ini
editor "$file"; wc -l "$file" > /dev/null # warm the page cache
: > "$data/open.times"
i=0
while [ $i -lt "$runs" ]; do
    o=$(micros editor "$file")
    w=$(micros wc -l "$file")
    e=$(micros editor "$data/empty-editor.ini")
    d=$(micros dd if="$file" of=/dev/null bs=64M status=none)
    echo "$o $w $e $d" >> "$data/open.times"
    i=$((i + 1))
done
awk '{ print $1 }' "$data/open.times" | median > "$data/o"
awk '{ print $2 }' "$data/open.times" | median > "$data/w"
awk '{ print $3 }' "$data/open.times" | median > "$data/e"
awk '{ print $4 }' "$data/open.times" | median > "$data/d"
# The ratio of each run's own figures, then their median: it holds while the machine drifts.
awk '{ print ($1 - $3) / $2 }' "$data/open.times" | median > "$data/r"
awk '{ print ($1 - $3) / $4 }' "$data/open.times" | median > "$data/rd"
printf 'open 50 MB: %d us, wc -l: %d us, dd: %d us, empty start: %d us\n' \
    "$(cat "$data/o")" "$(cat "$data/w")" "$(cat "$data/d")" "$(cat "$data/e")"
printf '(open - empty) / wc = %s (goal <= 2), (open - empty) / dd = %s\n' \
    "$(cat "$data/r")" "$(cat "$data/rd")"

empty=$(peak "$data/empty-editor.ini")
echo "empty program: $empty KiB"
printf '%-12s %9s %9s %6s\n' shape bytes KiB 'x size'
for shape in ordinary onekey bigsections shortlines; do
    f="$data/$shape.ini"
    bytes=$(stat -c %s "$f")
    kib=$(peak "$f")
    awk -v s="$shape" -v b="$bytes" -v k="$kib" -v e="$empty" 'BEGIN {
        printf "%-12s %9d %9d %6.2f\n", s, b, k - e, (k - e) * 1024 / b }'
done
