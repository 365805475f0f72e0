#!/bin/sh
# karven-ini log, undo and redo of one file on a 500 MiB change log shared by 200 files, with a
# full undo journal: wall time and peak resident memory of each run (/usr/bin/time), median of
# RUNS (7). The data is made at run time by bench_undo --make-data (bench/README.md) into
# KARVEN_BENCH_DIR (default: a folder in /dev/shm, else in TMPDIR) and removed at the end.
# Usage: bench/undo-big-log.sh [KARVEN_INI [BENCH_UNDO]]
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
karven_ini=${1:-$top/build/bin/karven-ini}
bench_undo=${2:-$top/build/bin/bench_undo}
runs=${RUNS:-7}
for program in "$karven_ini" "$bench_undo"; do
    [ -x "$program" ] || { echo "no $program: build first" >&2; exit 2; }
done
if [ -n "$KARVEN_BENCH_DIR" ]; then
    data=$KARVEN_BENCH_DIR
else
    base=/dev/shm
    [ -d "$base" ] && [ -w "$base" ] || base=${TMPDIR:-/tmp}
    data=$(mktemp -d "$base/karven-undo-bench.XXXXXX")
    trap 'rm -rf "$data"' EXIT
fi
[ -f "$data/changes.log" ] || "$bench_undo" --make-data "$data"
log=$data/changes.log
target=$data/configs/target.ini
# Nothing but the benchmark: no settings of the user's.
export XDG_CONFIG_HOME="$data/config"
export LC_ALL=C

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One run: "seconds KiB".
measure() { /usr/bin/time -f '%e %M' "$@" 2>&1 > /dev/null | tail -1; }

echo "log: $(du -h "$log" | cut -f1), journal: $(du -h "$log.undo" | cut -f1), target's lines:" \
    "$("$karven_ini" --log "$log" log "$target" | wc -l)"
printf '%-6s %10s %12s\n' command seconds 'peak KiB'
for command in log undo redo; do
    times=''
    peaks=''
    for i in $(seq "$runs"); do
        case $command in
            log) result=$(measure "$karven_ini" --log "$log" log "$target") ;;
            # Each undo is followed by its redo, so every run finds the same history.
            undo) result=$(measure "$karven_ini" --log "$log" undo "$target")
                  "$karven_ini" --log "$log" redo "$target" > /dev/null ;;
            redo) "$karven_ini" --log "$log" undo "$target" > /dev/null
                  result=$(measure "$karven_ini" --log "$log" redo "$target") ;;
        esac
        times="$times ${result% *}"
        peaks="$peaks ${result#* }"
    done
    printf '%-6s %10s %12s\n' "$command" "$(echo $times | tr ' ' '\n' | median)" \
        "$(echo $peaks | tr ' ' '\n' | median)"
done
