#!/bin/bash
# Installs what is missing, builds, and starts the editor: scripts/run.sh [FILE.ini]
#
# On the very first start Karven finds no settings file: it says so, writes the template
# KARVEN.INI into the settings folder and ends. This script then starts it once more, so
# that a newcomer sees the editor after the two first-run messages.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" run
"$top/scripts/build.sh"
program=${KARVEN_BUILD_DIR:-$top/build}/bin/karven
settings=${XDG_CONFIG_HOME:-$HOME/.config}/karven/KARVEN.INI
if [ ! -f "$settings" ]; then
    "$program" "$@" || true
fi
exec "$program" "$@"
