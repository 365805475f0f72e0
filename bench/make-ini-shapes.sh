#!/bin/sh
# Writes the INI file shapes the benchmarks measure into FOLDER (default: .):
#   ordinary.ini    about 50 MB, CRLF, sections of 9 keys
#   large.ini       the same to about 200 MB
#   onekey.ini      100,000 sections of one key each, CRLF
#   bigsections.ini 4 sections of 305,000 keys each, CRLF
#   shortlines.ini  about 20 MB of 4-byte lines (sections of 9 keys "k1=1"), LF
# and, with the same lines in another order, for the sorted lists:
#   shuffled.ini             ordinary.ini's sections shuffled
#   onekey-shuffled.ini      onekey.ini's sections shuffled
#   bigsections-shuffled.ini bigsections.ini with each section's keys shuffled
# Usage: bench/make-ini-shapes.sh [FOLDER]
set -e
out=${1:-.}
mkdir -p "$out"
# Sections of ordinary.ini up to about SIZE bytes; in the order of a fixed permutation (i times
# a prime that divides no count here, modulo the count) when SHUFFLE is 1.
ordinary() {
    awk -v limit="$1" -v shuffle="$2" '
    function lines(s,   k, t) {
        t = sprintf("[Section%06d]\r\n", s)
        for (k = 1; k <= 9; k++)
            t = t sprintf("Key%d=value %d of section %d, some text\r\n", k, k, s)
        return t
    }
    BEGIN {
        for (n = 0; size < limit; n++)
            size += length(lines(n + 1))
        for (i = 0; i < n; i++)
            printf "%s", lines(shuffle ? (i * 7919) % n + 1 : i + 1)
    }'
}
ordinary 50000000 0 > "$out/ordinary.ini"
ordinary 50000000 1 > "$out/shuffled.ini"
ordinary 200000000 0 > "$out/large.ini"
awk -v shuffle=0 'BEGIN {
    for (s = 1; s <= 100000; s++)
        printf "[Section%06d]\r\nKey=value %d\r\n", s, s
}' > "$out/onekey.ini"
awk 'BEGIN {
    for (i = 0; i < 100000; i++) {
        s = (i * 7919) % 100000 + 1
        printf "[Section%06d]\r\nKey=value %d\r\n", s, s
    }
}' > "$out/onekey-shuffled.ini"
bigsections() {
    awk -v shuffle="$1" 'BEGIN {
        for (s = 1; s <= 4; s++) {
            printf "[Section%d]\r\n", s
            for (i = 0; i < 305000; i++) {
                k = shuffle ? (i * 7919) % 305000 + 1 : i + 1
                printf "Key%06d=value %06d\r\n", k, k
            }
        }
    }'
}
bigsections 0 > "$out/bigsections.ini"
bigsections 1 > "$out/bigsections-shuffled.ini"
awk 'BEGIN {
    for (s = 1; size < 20000000; s++) {
        line = sprintf("[S%d]\n", s); printf "%s", line; size += length(line)
        for (k = 1; k <= 9; k++) { printf "k%d=1\n", k; size += 5 }
    }
}' > "$out/shortlines.ini"
