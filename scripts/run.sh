#!/bin/bash
# Installs what is missing, builds, and starts the editor: scripts/run.sh [--no-tests] [FILE.ini]
#
# --no-tests builds the programs alone (karven, karven-ini), not the tests and benchmarks: the
# first build takes a fraction of the time. The first start writes the settings file and goes
# on with the editor.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
targets=
if [ "${1:-}" = "--no-tests" ]; then
    shift
    targets="karven karven-ini"
fi
"$top/scripts/deps.sh" run
KARVEN_BUILD_TARGETS=$targets "$top/scripts/build.sh"
exec "${KARVEN_BUILD_DIR:-$top/build}/bin/karven" "$@"
