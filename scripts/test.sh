#!/bin/bash
# Installs what is missing, builds, and runs every test: scripts/test.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" test
"$top/scripts/build.sh"
cd "${KARVEN_BUILD_DIR:-$top/build}"
ctest --output-on-failure -j "$(nproc)" --timeout 300
