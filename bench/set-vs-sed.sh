#!/bin/sh
# karven-ini set against sed -i making the same one-line change of a file, with karven-ini's
# syncs (fdatasync of the new file, fsync of its folder) and without them, so the figures show
# what the sync costs. Usage: bench/set-vs-sed.sh [KARVEN_INI]; RUNS=7 runs of each after a
# warm-up, the tools taking turns; medians in milliseconds.
set -e
. "$(dirname "$0")/common.sh"

# Without the syncs: a preloaded library whose fsync and fdatasync do nothing.
nosync="$data/nosync.so"
if [ ! -f "$nosync" ]; then
    printf 'int fsync(int f){(void)f;return 0;}\nint fdatasync(int f){(void)f;return 0;}\n' \
        > "$data/nosync.c"
    cc -O2 -shared -fPIC -o "$nosync" "$data/nosync.c"
fi

# start: the empty program (get on an empty file); set: karven-ini set; nosync: the same without
# its syncs; sync: what the syncs cost (set - nosync); r1 = set / (sed + sync); r2 = nosync / sed.
printf '%-12s %9s | %8s %8s %8s %8s %8s | %5s %5s\n' shape bytes start set nosync sed sync r1 r2
for entry in $shapes; do
    shape=${entry%%:*}; rest=${entry#*:}; section=${rest%%:*}; key=${rest#*:}
    file="$data/work-$shape.ini"
    cp "$data/$shape.ini" "$file"
    bytes=$(stat -c %s "$file")
    # sed's address: the line of the key within its section.
    line=$(awk -v s="[$section]" -v k="$key=" '
        index($0, s) == 1 { on = 1; next } /^\[/ { on = 0 }
        on && index($0, k) == 1 { print NR; exit }' "$file")
    : > "$data/t.start"; : > "$data/t.set"; : > "$data/t.nosync"; : > "$data/t.sed"
    i=0
    while [ $i -le "$runs" ]; do
        a=$(micros "$karven_ini" get "$data/empty.ini" S k)
        b=$(micros "$karven_ini" --no-log set "$file" "$section" "$key" "a$i")
        c=$(micros env LD_PRELOAD="$nosync" "$karven_ini" --no-log set "$file" "$section" "$key" "b$i")
        d=$(micros sed -i "${line}s/=.*/=c$i/" "$file")
        if [ $i -gt 0 ]; then # the first round warms the cache
            echo "$a" >> "$data/t.start"; echo "$b" >> "$data/t.set"
            echo "$c" >> "$data/t.nosync"; echo "$d" >> "$data/t.sed"
        fi
        i=$((i + 1))
    done
    start=$(median < "$data/t.start"); set=$(median < "$data/t.set")
    nosync_t=$(median < "$data/t.nosync"); sed_t=$(median < "$data/t.sed")
    awk -v shape="$shape" -v bytes="$bytes" -v a="$start" -v b="$set" -v c="$nosync_t" \
        -v d="$sed_t" 'BEGIN {
        sync = b - c; if (sync < 0) sync = 0
        printf "%-12s %9d | %8.1f %8.1f %8.1f %8.1f %8.1f | %5.2f %5.2f\n", shape, bytes,
            a / 1000, b / 1000, c / 1000, d / 1000, sync / 1000, b / (d + sync), c / d }'
done
rm -f "$data"/work-*.ini "$data"/t.*
