# Shared by the benchmark scripts: the data folder, the file shapes, timing helpers.
# Sourced, not run.
top=$(cd "$(dirname "$0")/.." && pwd)
karven_ini=${1:-$top/build/bin/karven-ini}
[ -x "$karven_ini" ] || { echo "no karven-ini at $karven_ini" >&2; exit 2; }
data=${KARVEN_BENCH_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/karven-bench}/shapes
runs=${RUNS:-7}
mkdir -p "$data"
[ -f "$data/large.ini" ] || "$top/bench/make-ini-shapes.sh" "$data"
: > "$data/empty.ini"
# karven-ini reads its settings from here: none, so nothing but the benchmark runs.
export XDG_CONFIG_HOME="$data/config"
export LC_ALL=C

# shape, section and key changed in the middle of the file
shapes="ordinary:Section002500:Key5 onekey:Section050000:Key bigsections:Section3:Key152500 shortlines:S200000:k5"

# Microseconds that a command takes, its output dropped.
micros() {
    s=$(date +%s%N)
    "$@" > /dev/null || true # "not found" is an answer too
    e=$(date +%s%N)
    echo $(((e - s) / 1000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Runs command A and command B (each one string, split as the shell splits words) in turn,
# one warm-up run each then RUNS runs each, on the processors CPUS (taskset) when it is set,
# and prints "A B R": the medians of A's and B's microseconds and the median of the ratios
# A / B of the runs taken together, which holds while the shared machine's speed drifts.
pair() {
    pin=
    [ -n "${CPUS:-}" ] && pin="taskset -c $CPUS"
    : > "$data/pair.times"
    i=0
    while [ $i -le "$runs" ]; do
        # shellcheck disable=SC2086
        a=$(micros $pin $1)
        # shellcheck disable=SC2086
        b=$(micros $pin $2)
        [ $i -gt 0 ] && echo "$a $b" >> "$data/pair.times"
        i=$((i + 1))
    done
    printf '%s %s %s\n' "$(awk '{ print $1 }' "$data/pair.times" | median)" \
        "$(awk '{ print $2 }' "$data/pair.times" | median)" \
        "$(awk '{ printf "%.4f\n", $1 / $2 }' "$data/pair.times" | median)"
    rm -f "$data/pair.times"
}
