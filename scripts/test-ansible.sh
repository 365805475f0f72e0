#!/bin/bash
# Tests the Ansible collection karven.ini for real: builds its tarball, installs it, and runs
# ansible-playbook against a fleet of local hosts with a build's karven-ini
# (ansible/tests/fleet_test.py says what is run): scripts/test-ansible.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${KARVEN_BUILD_DIR:-$top/build}}" && pwd)
[ -x "$build/bin/karven-ini" ] || { echo "no karven-ini in $build/bin: build first" >&2; exit 1; }
"$top/scripts/deps.sh" ansible

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tarball=$("$top/scripts/ansible-collection.sh" "$scratch")
python3 "$top/ansible/tests/fleet_test.py" "$build/bin/karven-ini" "$tarball"
