#!/bin/sh
# Peak resident memory of karven-ini's keyed subcommands on each file shape, less that of the
# empty program (get on an empty file), as a multiple of the file's size; /usr/bin/time -v
# measures it. Usage: bench/peak-memory.sh [KARVEN_INI]
set -e
. "$(dirname "$0")/common.sh"

peak() { /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -1; }

empty=$(peak "$karven_ini" get "$data/empty.ini" S k)
echo "empty program: $empty KiB"
printf '%-12s %9s | %-9s %9s %6s\n' shape bytes command KiB 'x size'
for entry in $shapes; do
    shape=${entry%%:*}; rest=${entry#*:}; section=${rest%%:*}; key=${rest#*:}
    file="$data/work-$shape.ini"
    cp "$data/$shape.ini" "$file"
    bytes=$(stat -c %s "$file")
    for command in get set section sections; do
        case $command in
            get) kib=$(peak "$karven_ini" get "$file" "$section" "$key") ;;
            set) kib=$(peak "$karven_ini" --no-log set "$file" "$section" "$key" new) ;;
            section) kib=$(peak "$karven_ini" section "$file" "$section") ;;
            sections) kib=$(peak "$karven_ini" sections "$file") ;;
        esac
        awk -v s="$shape" -v b="$bytes" -v c="$command" -v k="$kib" -v e="$empty" 'BEGIN {
            printf "%-12s %9d | %-9s %9d %6.2f\n", s, b, c, k - e, (k - e) * 1024 / b }'
    done
    rm -f "$file"
done
