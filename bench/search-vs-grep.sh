#!/bin/sh
# Times "karven-ini find" against GNU grep and ripgrep on the same data, side by side:
# - one 1 GiB INI-like text file, for each pattern in PATTERNS, exact and ignoring case,
#   against "grep -F -l", "rg -F -l -j1" (ripgrep on one thread) and a cached read of the
#   file by "dd bs=256K" (the cost of reading the file at all);
# - a folder of 10,000 small INI files, ignoring case, against "rg -F -i -l" with its
#   default threads and "grep -F -i -l", given the files by a glob and given the folder
#   ("grep -r").
# The data is made once in a cache folder and reused. Every case first checks that the tools
# give the same answer, then runs hyperfine ROUNDS times over the three commands (WARMUP runs
# each, then RUNS counted runs each, so the page cache is warm): many short rounds, so that
# the tools take turns while the shared machine's speed drifts. It prints a Markdown table:
# each tool's median wall time (the median over the rounds of each round's median) and the
# ratios karven/grep, karven/rg and karven/dd (the median of the rounds' ratios, which holds
# while the machine's speed drifts).
#
# Needs hyperfine and ripgrep (Debian packages hyperfine and ripgrep; "scripts/deps.sh bench"
# installs them) besides sh, awk, coreutils and grep; taskset (util-linux) when CPUS is set.
#
# usage: bench/search-vs-grep.sh [KARVEN_INI]
#   KARVEN_INI  the program to time (default: build/bin/karven-ini under the current folder)
# environment:
#   RUNS=5 WARMUP=1 ROUNDS=7    counted runs and warm-up runs per round, rounds per case
#   PATTERNS="..."              the big file's patterns (default: absent texts of 2, 3, 4, 8,
#                               16 and 32 bytes made of the text's common letters, then of 2
#                               and 4 bytes of letters it never holds, grep's best case)
#   SMALL_PATTERNS="..."        the small files' patterns (default: the key that every 100th
#                               file holds, then an absent text of 8 bytes)
#   CPUS=0,1                    run every command on these processors only (taskset -c)
#   BIG=0 / SMALL=0             leave out the big file / the small files
#   EXACT=0 / NOCASE=0          leave out the big file's exact / its -i searches
#   GLOB=0                      leave out the small files given by a glob (the folder stays)
#   KARVEN_BENCH_DIR=...        where the data lives (default: $XDG_CACHE_HOME/karven-bench)
#   BIG_MIB=1024                size of the big file in MiB
set -eu
# Bytes and a to z folding, as karven-ini does: grep in a UTF-8 locale folds by character and
# is several times slower (bench/README.md).
export LC_ALL=C

KARVEN_INI=$(realpath "${1:-build/bin/karven-ini}")
RUNS=${RUNS:-5}
WARMUP=${WARMUP:-1}
ROUNDS=${ROUNDS:-7}
PATTERNS=${PATTERNS:-oe tie note autosave printertimeoutms recentfilelistmaxentriesdefault1 zq zqxj}
SMALL_PATTERNS=${SMALL_PATTERNS:-searchpatternhistory autosave}
NEEDLE_LINE='SearchPatternHistory=karven'
BIG_MIB=${BIG_MIB:-1024}
DATA=${KARVEN_BENCH_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/karven-bench}
BIGFILE=$DATA/big-$BIG_MIB.txt
SMALLDIR=$DATA/small

[ -x "$KARVEN_INI" ] || { echo "no program at $KARVEN_INI (build first, or pass its path)" >&2; exit 2; }
for tool in hyperfine rg; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is missing: scripts/deps.sh bench" >&2; exit 2; }
done
PIN=
[ -n "${CPUS:-}" ] && PIN="taskset -c $CPUS"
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

if [ ! -s "$BIGFILE" ]; then
    echo "making $BIGFILE ..." >&2
    # 16 MiB of text repeated to the size wanted, the needle line at the very end.
    awk -v seed=1 "$GEN"'BEGIN { ini(16777216, "/dev/stdout", -1) }' \
        | head -c 16777216 >"$DATA/chunk.tmp"
    i=0
    : >"$BIGFILE.tmp"
    while [ $i -lt $((BIG_MIB / 16)) ]; do cat "$DATA/chunk.tmp" >>"$BIGFILE.tmp"; i=$((i + 1)); done
    printf '\n%s\n' "$NEEDLE_LINE" >>"$BIGFILE.tmp"
    rm -f "$DATA/chunk.tmp"
    mv "$BIGFILE.tmp" "$BIGFILE"
fi

if [ ! -f "$SMALLDIR/.complete" ]; then
    echo "making $SMALLDIR ..." >&2
    rm -rf "$SMALLDIR"
    mkdir -p "$SMALLDIR"
    # 10,000 files of 200 bytes to 8 KiB; every 100th holds the needle line in its middle.
    awk -v seed=2 -v dir="$SMALLDIR" -v needle="$NEEDLE_LINE" "$GEN"'BEGIN {
        for (i = 0; i < 10000; i++) {
            f = sprintf("%s/file%05d.ini", dir, i)
            size = 200 + rnd(8000)
            ini(size, f, i % 100 == 50 ? size / 2 : -1)
            close(f)
        }
    }'
    touch "$SMALLDIR/.complete"
fi

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# The same answer first: every tool names the same files.
same() {
    what=$1 k=$2 g=$3 r=$4
    a=$(sh -c "$k" | sed 's/:[0-9]*$//' | sort | md5sum)
    b=$(sh -c "$g" | sort | md5sum)
    c=$(sh -c "$r" | sort | md5sum)
    [ "$a" = "$b" ] && [ "$b" = "$c" ] || { echo "$what: the tools disagree" >&2; exit 1; }
}

# One row: hyperfine ROUNDS times over the three commands, and over a cached dd read of FILE
# in blocks of 256 KiB when one is given. shell is "none" (the commands run without a shell)
# or "sh" (for a glob, whose cost all three pay alike).
row() {
    what=$1 shell=$2 k=$3 g=$4 r=$5 file=${6:-}
    same "$what" "$k" "$g" "$r"
    : >"$TMP/rounds"
    n=0
    while [ $n -lt "$ROUNDS" ]; do
        set -- -n karven "$PIN $k" -n grep "$PIN $g" -n rg "$PIN $r"
        [ -n "$file" ] && set -- "$@" -n dd "$PIN dd if=$file of=/dev/null bs=256K"
        hyperfine --shell="$shell" --ignore-failure --style=none --warmup "$WARMUP" \
            --runs "$RUNS" --export-csv "$TMP/round.csv" "$@" >/dev/null 2>"$TMP/log" ||
            { cat "$TMP/log" >&2; exit 1; }
        # command,mean,stddev,median,user,system,min,max
        awk -F, 'NR > 1 { t[$1] = $4 } END { print t["karven"], t["grep"], t["rg"], t["dd"] + 0 }' \
            "$TMP/round.csv" >>"$TMP/rounds"
        n=$((n + 1))
    done
    awk -v what="$what" '
        function median(a, n,   i, j, t) {
            for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        {
            k[NR] = $1; g[NR] = $2; r[NR] = $3; d[NR] = $4
            kg[NR] = $1 / $2; kr[NR] = $1 / $3; kd[NR] = $4 > 0 ? $1 / $4 : 0
        }
        END {
            if (median(d, NR) > 0)
                dd = sprintf("%.1f ms | %.2f", 1000 * median(d, NR), median(kd, NR))
            else
                dd = "- | -"
            printf "| %s | %.1f ms | %.1f ms | %.1f ms | %.2f | %.2f | %s |\n", what,
                1000 * median(k, NR), 1000 * median(g, NR), 1000 * median(r, NR),
                median(kg, NR), median(kr, NR), dd
        }' "$TMP/rounds"
}

echo "Medians of $ROUNDS rounds of $RUNS runs after $WARMUP warm-up runs${CPUS:+, on processors $CPUS}."
echo
echo "| case | karven-ini | grep | rg | karven/grep | karven/rg | dd | karven/dd |"
echo "|---|---|---|---|---|---|---|---|"
if [ "${BIG:-1}" != 0 ]; then
    for P in $PATTERNS; do
        for I in "" "-i"; do
            [ -z "$I" ] && [ "${EXACT:-1}" = 0 ] && continue
            [ -n "$I" ] && [ "${NOCASE:-1}" = 0 ] && continue
            row "$BIG_MIB MiB, \`$P\` (${#P} bytes)${I:+ -i}" none \
                "$KARVEN_INI find $I -- $P $BIGFILE" \
                "grep -F -l $I -- $P $BIGFILE" \
                "rg -F -l $I -j1 --no-config -- $P $BIGFILE" "$BIGFILE"
        done
    done
fi
if [ "${SMALL:-1}" != 0 ]; then
    cd "$SMALLDIR"
    for P in $SMALL_PATTERNS; do
        [ "${GLOB:-1}" != 0 ] && row "10,000 files, \`$P\` (${#P} bytes) -i" sh \
            "$KARVEN_INI find -i -- $P *.ini" \
            "grep -F -i -l -- $P *.ini" \
            "rg -F -i -l --no-config -- $P *.ini"
        # The folder itself: karven-ini and grep walk it, rg too.
        row "10,000 files, the folder, \`$P\` (${#P} bytes) -i" none \
            "$KARVEN_INI find -i -l -- $P $SMALLDIR" \
            "grep -r -F -i -l -- $P $SMALLDIR" \
            "rg -F -i -l --no-config -- $P $SMALLDIR"
    done
fi
