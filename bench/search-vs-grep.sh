#!/bin/sh
# Times "karven-ini find -i" against "grep -F -i -l" (and "rg -F -i -l -j1" when installed)
# on the same data: one 1 GiB text file and a folder of 10,000 small INI files. The data is
# made once in a cache folder and reused. Each command runs RUNS times after one warm-up run
# (so the page cache is warm); the median wall time is printed, then the ratios.
#
# usage: bench/search-vs-grep.sh [KARVEN_INI]
#   KARVEN_INI  the program to time (default: build/bin/karven-ini under the current folder)
# environment:
#   RUNS=5                counted runs of each command
#   PATTERNS="..."        the texts searched for, one run each (default: the INI key that
#                         occurs once in the big file, at its end, and in every 100th small
#                         file; then absent texts of 18, 8 and 4 bytes)
#   KARVEN_BENCH_DIR=...  where the data lives (default: $XDG_CACHE_HOME/karven-bench)
#   BIG_MIB=1024          size of the big file in MiB
set -eu
# Bytes and a to z folding, as karven-ini does: grep in a UTF-8 locale folds by character and
# is several times slower (bench/README.md).
export LC_ALL=C

KARVEN_INI=${1:-build/bin/karven-ini}
RUNS=${RUNS:-5}
PATTERNS=${PATTERNS:-searchpatternhistory screensavertimeout autosave zqxj}
NEEDLE_LINE='SearchPatternHistory=karven'
BIG_MIB=${BIG_MIB:-1024}
DATA=${KARVEN_BENCH_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/karven-bench}
BIG=$DATA/big-$BIG_MIB.txt
SMALL=$DATA/small

[ -x "$KARVEN_INI" ] || { echo "no program at $KARVEN_INI (build first, or pass its path)" >&2; exit 2; }
mkdir -p "$DATA"

# INI-like text from a fixed word list and a Park-Miller generator, so every awk makes the
# same bytes. Keys are two capitalised words and a number, values lower-case words: the
# needle line (three words, no number) never comes out of it.
GEN='
BEGIN {
    n = split("window color font size position border title recent file path search " \
              "pattern history toolbar status line section key value editor print page " \
              "margin left right top bottom width height name list count last first " \
              "default backup save open close view mode option setting language date " \
              "time format style theme shadow frame button label text", w, " ")
    x = seed
}
function rnd(k) { x = (x * 16807) % 2147483647; return x % k }
function cap(s) { return toupper(substr(s, 1, 1)) substr(s, 2) }
function words(k,   s, i) { s = w[1 + rnd(n)]; for (i = 1; i < k; i++) s = s " " w[1 + rnd(n)]; return s }
# Prints about "bytes" bytes of INI lines to "out"; the needle line after "needleAt" bytes
# when that is not negative.
function ini(bytes, out, needleAt,   done, t) {
    done = 0
    while (done < bytes) {
        if (rnd(12) == 0)
            t = "[" cap(w[1 + rnd(n)]) " " cap(w[1 + rnd(n)]) "]"
        else if (rnd(20) == 0)
            t = "; " words(3 + rnd(8))
        else
            t = cap(w[1 + rnd(n)]) cap(w[1 + rnd(n)]) rnd(100) "=" words(1 + rnd(6))
        print t > out
        done += length(t) + 1
        if (needleAt >= 0 && done >= needleAt) {
            print needle > out
            needleAt = -1
        }
    }
}
'

if [ ! -s "$BIG" ]; then
    echo "making $BIG ..." >&2
    # 16 MiB of text repeated to the size wanted, the needle line at the very end.
    awk -v seed=1 "$GEN"'BEGIN { ini(16777216, "/dev/stdout", -1) }' \
        | head -c 16777216 >"$DATA/chunk.tmp"
    i=0
    : >"$BIG.tmp"
    while [ $i -lt $((BIG_MIB / 16)) ]; do cat "$DATA/chunk.tmp" >>"$BIG.tmp"; i=$((i + 1)); done
    printf '\n%s\n' "$NEEDLE_LINE" >>"$BIG.tmp"
    rm -f "$DATA/chunk.tmp"
    mv "$BIG.tmp" "$BIG"
fi

if [ ! -f "$SMALL/.complete" ]; then
    echo "making $SMALL ..." >&2
    rm -rf "$SMALL"
    mkdir -p "$SMALL"
    # 10,000 files of 200 bytes to 8 KiB; every 100th holds the needle line in its middle.
    awk -v seed=2 -v dir="$SMALL" -v needle="$NEEDLE_LINE" "$GEN"'BEGIN {
        for (i = 0; i < 10000; i++) {
            f = sprintf("%s/file%05d.ini", dir, i)
            size = 200 + rnd(8000)
            ini(size, f, i % 100 == 50 ? size / 2 : -1)
            close(f)
        }
    }'
    touch "$SMALL/.complete"
fi

# The median wall time in seconds of RUNS runs after one warm-up, output thrown away.
median() {
    "$@" >/dev/null 2>&1 || true
    i=0
    : >"$DATA/times.tmp"
    while [ $i -lt "$RUNS" ]; do
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s.%N)
        awk -v a="$start" -v b="$end" 'BEGIN { print b - a }' >>"$DATA/times.tmp"
        i=$((i + 1))
    done
    sort -n "$DATA/times.tmp" | awk '{ t[NR] = $1 } END {
        m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.3f", m }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

HAVE_RG=
command -v rg >/dev/null 2>&1 && HAVE_RG=1

# The same answers first: every tool must name the same files.
check() {
    what=$1
    shift
    k=$("$KARVEN_INI" find -i -- "$PATTERN" "$@" | sed 's/:[0-9]*$//' | sort | md5sum)
    g=$(grep -F -i -l -- "$PATTERN" "$@" | sort | md5sum)
    [ "$k" = "$g" ] || { echo "$what: karven-ini and grep disagree" >&2; exit 1; }
    if [ -n "$HAVE_RG" ]; then
        r=$(rg -F -i -l -j1 --no-config -- "$PATTERN" "$@" | sort | md5sum)
        [ "$r" = "$g" ] || { echo "$what: rg and grep disagree" >&2; exit 1; }
    fi
}

# Shell globbing gives every tool the same file list, in the same order.
run() {
    what=$1
    shift
    check "$what" "$@"
    k=$(median "$KARVEN_INI" find -i -- "$PATTERN" "$@")
    g=$(median grep -F -i -l -- "$PATTERN" "$@")
    line="$what: karven-ini ${k}s  grep ${g}s  karven/grep $(ratio "$k" "$g")"
    if [ -n "$HAVE_RG" ]; then
        r=$(median rg -F -i -l -j1 --no-config -- "$PATTERN" "$@")
        line="$line  rg ${r}s  karven/rg $(ratio "$k" "$r")"
    fi
    echo "$line"
}

echo "median wall time of $RUNS runs after a warm-up run"
for PATTERN in $PATTERNS; do
    echo "pattern \"$PATTERN\" (${#PATTERN} bytes)"
    run "  big file ($BIG_MIB MiB)" "$BIG"
    run "  10000 small files" "$SMALL"/*.ini
done
rm -f "$DATA/times.tmp"
