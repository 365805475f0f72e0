#!/bin/sh
# Opening a file in the editor to a shown window, against one `wc -l` pass over the same file
# and the editor's start on an empty file, and the editor's peak resident memory per file
# shape less that of the empty program. The editor runs on the offscreen platform and ends as
# soon as its window is painted (KARVEN_QUIT_WHEN_SHOWN=1); /usr/bin/time (package time)
# measures its memory. Goals: open - empty <= 2 wc (ordinary.ini, 50 MB); peak - empty <= 2x
# the file's size for every shape. For scale, `dd` with one block of the file's size: the cost
# of reading the file into one fresh buffer, which the editor pays and wc -l does not. Then the
# sorted lists against their peers, and the start with the splash shown (below).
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

# Settings folders with both lists sorted (the editor's default for sections) and with none.
for mode in sorted unsorted; do
    mkdir -p "$data/config-$mode/karven"
done
printf '[Session]\r\nSortSection=True\r\nSortParam=True\r\n' \
    > "$data/config-sorted/karven/KARVEN.INI"
printf '[Session]\r\nSortSection=False\r\nSortParam=False\r\n' \
    > "$data/config-unsorted/karven/KARVEN.INI"
# Opens FILE with the lists sorted or not (MODE), to a shown window.
editorIn() { XDG_CONFIG_HOME="$data/config-$1" "$karven" "$2" > /dev/null 2>&1; }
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

# Sorted lists: the 50 MB file with its sections shuffled against the same file in order, both
# sorted (goal <= 1.2); the shuffled list of 100,000 sections and the shuffled section of
# 305,000 keys sorted against not sorted (goal <= 1.2); then the noise of such a pair.
echo
echo "| case | time | peer | peer time | ratio |"
echo "|---|---|---|---|---|"
order() {
    what=$1 mode=$2 file=$3 peerWhat=$4 peerMode=$5 peerFile=$6
    editorIn "$mode" "$file"; editorIn "$peerMode" "$peerFile"
    : > "$data/order.times"
    i=0
    while [ $i -lt "$runs" ]; do
        a=$(micros editorIn "$mode" "$file")
        b=$(micros editorIn "$peerMode" "$peerFile")
        echo "$a $b" >> "$data/order.times"
        i=$((i + 1))
    done
    a=$(awk '{ print $1 }' "$data/order.times" | median)
    b=$(awk '{ print $2 }' "$data/order.times" | median)
    r=$(awk '{ printf "%.4f\n", $1 / $2 }' "$data/order.times" | median)
    awk -v w="$what" -v a="$a" -v p="$peerWhat" -v b="$b" -v r="$r" \
        'BEGIN { printf "| %s | %.1f ms | %s | %.1f ms | %.2f |\n", w, a / 1000, p, b / 1000, r }'
}
order "50 MB, sections shuffled, sorted" sorted "$data/shuffled.ini" \
    "in order, sorted" sorted "$data/ordinary.ini"
order "100,000 sections shuffled, sorted" sorted "$data/onekey-shuffled.ini" \
    "not sorted" unsorted "$data/onekey-shuffled.ini"
order "305,000 keys shuffled, sorted" sorted "$data/bigsections-shuffled.ini" \
    "not sorted" unsorted "$data/bigsections-shuffled.ini"
# The noise of such a pair: the same program and file against itself.
order "100,000 sections shuffled, not sorted" unsorted "$data/onekey-shuffled.ini" \
    "itself" unsorted "$data/onekey-shuffled.ini"
order "305,000 keys shuffled, not sorted" unsorted "$data/bigsections-shuffled.ini" \
    "itself" unsorted "$data/bigsections-shuffled.ini"
echo

# The start a user sees: the splash for its time (SPLASH_MS, the default 600 ms) and the 50 MB
# file loaded meanwhile, to a window that shows its lists; goal: at most the splash time plus
# 10 %. An empty file's start with the splash for scale.
splash=${SPLASH_MS:-600}
withSplash() { KARVEN_SPLASH_MS=$splash "$karven" "$1" > /dev/null 2>&1; }
withSplash "$file"
: > "$data/splash.times"
i=0
while [ $i -lt "$runs" ]; do
    echo "$(micros withSplash "$file") $(micros withSplash "$data/empty-editor.ini")" \
        >> "$data/splash.times"
    i=$((i + 1))
done
awk '{ print $1 }' "$data/splash.times" | median > "$data/o"
awk '{ print $2 }' "$data/splash.times" | median > "$data/e"
awk -v o="$(cat "$data/o")" -v e="$(cat "$data/e")" -v s="$splash" 'BEGIN {
    printf "start with a %d ms splash: 50 MB %.1f ms, empty %.1f ms; 50 MB / splash = %.2f (goal <= 1.1)\n\n",
        s, o / 1000, e / 1000, o / 1000 / s }'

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
