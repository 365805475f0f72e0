#!/bin/bash
# Builds the Ansible collection karven.ini from ansible/ into a tarball that
# `ansible-galaxy collection install` takes, and prints its path:
# scripts/ansible-collection.sh [OUT_DIR]   (default build-ansible/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" ansible
out=${1:-$top/build-ansible}
mkdir -p "$out"
out=$(cd "$out" && pwd)

version=$(sed -n 's/^version: *//p' "$top/ansible/galaxy.yml")
tarball=$out/karven-ini-$version.tar.gz
rm -f "$tarball"
ansible-galaxy collection build "$top/ansible" --output-path "$out" >/dev/null
[ -f "$tarball" ] || { echo "ansible-galaxy made no $tarball" >&2; exit 1; }
echo "$tarball"
