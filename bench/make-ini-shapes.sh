#!/bin/sh
# Writes the INI file shapes the benchmarks measure into FOLDER (default: .):
#   ordinary.ini    about 50 MB, CRLF, sections of 9 keys
#   onekey.ini      100,000 sections of one key each, CRLF
#   bigsections.ini 4 sections of 305,000 keys each, CRLF
#   shortlines.ini  about 20 MB of 4-byte lines (sections of 9 keys "k1=1"), LF
# Usage: bench/make-ini-shapes.sh [FOLDER]
set -e
out=${1:-.}
mkdir -p "$out"
awk 'BEGIN {
    for (s = 1; size < 50000000; s++) {
        line = sprintf("[Section%06d]\r\n", s); printf "%s", line; size += length(line)
        for (k = 1; k <= 9; k++) {
            line = sprintf("Key%d=value %d of section %d, some text\r\n", k, k, s)
            printf "%s", line; size += length(line)
        }
    }
}' > "$out/ordinary.ini"
awk 'BEGIN {
    for (s = 1; s <= 100000; s++)
        printf "[Section%06d]\r\nKey=value %d\r\n", s, s
}' > "$out/onekey.ini"
awk 'BEGIN {
    for (s = 1; s <= 4; s++) {
        printf "[Section%d]\r\n", s
        for (k = 1; k <= 305000; k++)
            printf "Key%06d=value %06d\r\n", k, k
    }
}' > "$out/bigsections.ini"
awk 'BEGIN {
    for (s = 1; size < 20000000; s++) {
        line = sprintf("[S%d]\n", s); printf "%s", line; size += length(line)
        for (k = 1; k <= 9; k++) { printf "k%d=1\n", k; size += 5 }
    }
}' > "$out/shortlines.ini"
