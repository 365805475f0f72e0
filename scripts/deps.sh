#!/bin/bash
# Installs the Debian 12 packages that building, running or testing Karven needs, when they
# are missing. Usage: scripts/deps.sh run|package|ansible|test|bench (package: what
# scripts/package.sh builds and checks the Debian package with; ansible: what builds the
# Ansible collection; bench: what the scripts in bench/ compare with and measure with, on top
# of test)
set -euo pipefail

build=(build-essential cmake qt6-base-dev qt6-svg-dev libgtest-dev)
# lupdate and lrelease, and their CMake package: the catalogs are built with the program.
build+=(qt6-l10n-tools qt6-tools-dev)
run=(qt6-qpa-plugins libqt6svg6 xdg-utils fonts-dejavu-core)
# Qt's own catalogs: the standard dialogs' buttons in the user's language.
run+=(qt6-translations-l10n)
test=(xvfb xauth poppler-utils libbenchmark-dev clang-format-14)
# The bash completion and the manual pages are tested for real.
test+=(bash-completion man-db groff-base)
ansible=(ansible-core)
package=(dpkg-dev fakeroot desktop-file-utils appstream lintian file libqt6svg6)
bench=(hyperfine ripgrep time)

case "${1:-run}" in
    run) wanted=("${build[@]}" "${run[@]}") ;;
    package) wanted=("${build[@]}" "${run[@]}" "${package[@]}") ;;
    ansible) wanted=("${ansible[@]}") ;;
    test) wanted=("${build[@]}" "${run[@]}" "${test[@]}" "${package[@]}" "${ansible[@]}") ;;
    bench)
        wanted=("${build[@]}" "${run[@]}" "${test[@]}" "${package[@]}" "${ansible[@]}"
            "${bench[@]}")
        ;;
    *) echo "usage: $0 run|package|ansible|test|bench" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
