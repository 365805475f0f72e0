#!/bin/bash
# Builds the Debian package and checks it: scripts/package.sh [BUILD_DIR]
#
# Without BUILD_DIR it builds a Release of its own in build-package/ (no tests, no
# benchmarks); given one, it packages that build (cpack takes only what `cmake --install`
# installs, never the tests). Then it checks the package: its control fields, that apt can
# install it (a dry run), its file list against data/package-files.txt, the desktop entry and
# the AppStream metadata, lintian (an error fails), and the programs run from the unpacked
# tree. Prints the package's path.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" package
if [ $# -ge 1 ]; then
    build=$(cd "$1" && pwd)
else
    build=$top/build-package
    KARVEN_BUILD_DIR=$build KARVEN_BUILD_TYPE=Release "$top/scripts/build.sh" \
        -DKARVEN_BUILD_TESTS=OFF -DKARVEN_BUILD_BENCH=OFF
fi

out=$build/package
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/karven_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single package" >&2; exit 1; }
deb=${debs[0]}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "package check: $*" >&2
    exit 1
}

# Control fields: Depends comes from dpkg-shlibdeps and the Qt plugins' packages.
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    grep -q "\b$needed (>= " <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# apt can install it: every dependency is known and can be met (a dry run, changes nothing).
apt-get install --simulate -qq "$deb" >"$scratch/apt" 2>&1 ||
    { cat "$scratch/apt" >&2; fail "apt-get cannot install the package"; }

root=$scratch/root
dpkg -x "$deb" "$root"
(cd "$root" && find . -mindepth 1 ! -type d | sed 's|^\.||' | LC_ALL=C sort) >"$scratch/files"
diff -u "$top/data/package-files.txt" "$scratch/files" ||
    fail "the package's files differ from data/package-files.txt (- expected, + packaged)"

desktop-file-validate "$root/usr/share/applications/org.karven.Karven.desktop" ||
    fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.karven.Karven.metainfo.xml" ||
    fail "the AppStream metadata is not valid"

# Warnings are shown; an error fails.
lintian --fail-on error "$deb" 2> >(grep -v "running with root privileges" >&2) ||
    fail "lintian found errors"

# The programs from the unpacked tree, with settings of their own: karven-ini reads a file
# and prints through its helper in libexec; the editor shows its window (it ends as soon as
# it is painted) with a file and without, and answers --version without a display. The editor
# needs its settings file, else its first start says it wrote one, and its help file, else it
# says so and ends: either would wait for a click that never comes, so a start that does not
# end fails.
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
export QT_QPA_PLATFORM=offscreen KARVEN_SPLASH_MS=0
mkdir -p "$XDG_CONFIG_HOME/karven"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[Session]\r\n' >"$XDG_CONFIG_HOME/karven/KARVEN.INI"
printf '[Colors]\nBorder=12\n' >"$scratch/a.ini"
version=$("$root/usr/bin/karven-ini" --version) || fail "karven-ini --version failed"
[[ $version =~ ^karven-ini\ [0-9]+\.[0-9]+[a-z]?$ ]] || fail "karven-ini --version said '$version'"
value=$("$root/usr/bin/karven-ini" get "$scratch/a.ini" Colors Border) ||
    fail "karven-ini get failed"
[ "$value" = 12 ] || fail "karven-ini get read '$value'"
"$root/usr/bin/karven-ini" print "$scratch/a.ini" --pdf "$scratch/a.pdf" ||
    fail "karven-ini print failed"
[ "$(head -c 4 "$scratch/a.pdf")" = "%PDF" ] || fail "karven-ini print made no PDF"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/karven" --version) ||
    fail "karven --version failed"
[[ $version =~ ^karven\ [0-9]+\.[0-9]+[a-z]?$ ]] || fail "karven --version said '$version'"
for file in "$scratch/a.ini" ""; do
    KARVEN_QUIT_WHEN_SHOWN=1 timeout 60 "$root/usr/bin/karven" ${file:+"$file"} ||
        fail "karven ${file:-(no file)} did not show its window (exit status $?)"
done

echo "$deb"
