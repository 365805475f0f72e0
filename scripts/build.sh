#!/bin/bash
# Configures and builds Karven into build/ (or $KARVEN_BUILD_DIR); arguments go to CMake's
# configure step, e.g. scripts/build.sh -DKARVEN_WERROR=ON. $KARVEN_BUILD_TARGETS (targets
# separated by blanks) builds those alone instead of everything.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${KARVEN_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=${KARVEN_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
targets=()
for target in ${KARVEN_BUILD_TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
