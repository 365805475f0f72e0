#!/bin/sh
# karven-ini get against a cached dd read of the same file in blocks of 256 KiB, taking turns
# (bench/common.sh's pair), on the 50 MB and 200 MB files (ordinary.ini, large.ini) for a key
# of the middle section, of the last section and of a section that is not there (the whole
# file read); then the peak resident memory of get, section and sections on every shape, less
# that of the empty program (get on an empty file), from /usr/bin/time. Goals: get <= 1.3 dd;
# memory <= 64 MB above the empty program whatever the size.
# Usage: bench/get-vs-dd.sh [KARVEN_INI]   (RUNS=7, CPUS=..., KARVEN_BENCH_DIR as in common.sh)
set -e
. "$(dirname "$0")/common.sh"

echo "Medians of $runs runs of each, taking turns${CPUS:+, on processors $CPUS}; milliseconds."
echo
echo "| file | bytes | key in | get | dd | get/dd |"
echo "|---|---|---|---|---|---|"
for shape in ordinary large; do
    file="$data/$shape.ini"
    bytes=$(stat -c %s "$file")
    sections=$(grep -c '^\[' "$file")
    cat "$file" > /dev/null # into the page cache
    for where in middle last missing; do
        case $where in
            middle) section=$(printf 'Section%06d' $((sections / 2))) ;;
            last) section=$(printf 'Section%06d' "$sections") ;;
            missing) section=Nowhere ;;
        esac
        set -- $(pair "$karven_ini get $file $section Key9" \
            "dd if=$file of=/dev/null bs=256K status=none")
        awk -v f="$shape.ini" -v b="$bytes" -v w="$where" -v g="$1" -v d="$2" -v r="$3" 'BEGIN {
            printf "| %s | %d | %s | %.1f | %.1f | %.2f |\n", f, b, w, g / 1000, d / 1000, r }'
    done
done
set -- $(pair "$karven_ini get $data/empty.ini S k" "dd if=$data/empty.ini of=/dev/null bs=256K status=none")
awk -v g="$1" -v d="$2" 'BEGIN { printf "\nstart (an empty file): get %.1f ms, dd %.1f ms\n", g / 1000, d / 1000 }'

peak() { /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -1; }
empty=$(peak "$karven_ini" get "$data/empty.ini" S k)
echo
echo "Peak memory above the empty program ($empty KiB), KiB:"
echo
echo "| shape | bytes | get | section | sections |"
echo "|---|---|---|---|---|"
for entry in $shapes large:Section248762:Key5; do
    shape=${entry%%:*}; rest=${entry#*:}; section=${rest%%:*}
    file="$data/$shape.ini"
    g=$(peak "$karven_ini" get "$file" Nowhere k)
    s=$(peak "$karven_ini" section "$file" "$section")
    a=$(peak "$karven_ini" sections "$file")
    awk -v sh="$shape" -v b="$(stat -c %s "$file")" -v g="$g" -v s="$s" -v a="$a" -v e="$empty" \
        'BEGIN { printf "| %s | %d | %d | %d | %d |\n", sh, b, g - e, s - e, a - e }'
done
