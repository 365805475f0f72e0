#!/bin/bash
# Installs what is missing, then runs what CI runs: the format check, the whole suite built
# with warnings as errors, the Debian package of that build (scripts/package.sh), the Ansible
# collection's playbook runs over its karven-ini (scripts/test-ansible.sh), and the whole suite
# again built with AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/). A skipped
# test fails the run: scripts/test.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" test
"$top/scripts/check-format.sh"

# Runs a build's tests; fails when one fails or is skipped.
suite() {
    local log status=0
    log=$(mktemp)
    (cd "$1" && ctest --output-on-failure -j "$(nproc)" --timeout 300) | tee "$log" || status=1
    if grep -q "tests did not run" "$log"; then
        echo "Skipped tests test nothing: each must run here, as root too." >&2
        status=1
    fi
    rm -f "$log"
    return $status
}

# Both suites run, so one run shows every failure of either.
status=0
build=${KARVEN_BUILD_DIR:-$top/build}
# Line tables only (-g1): failures still show file and line, and both builds compile a fifth
# faster than with full debug information.
KARVEN_BUILD_DIR=$build "$top/scripts/build.sh" -DKARVEN_WERROR=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
suite "$build" || status=1
# The Debian package of that same build (nothing is compiled again), unpacked and checked.
"$top/scripts/package.sh" "$build" || status=1
# The Ansible collection, run by ansible-playbook on a fleet of local hosts over that build.
"$top/scripts/test-ansible.sh" "$build" || status=1

sanitized=${KARVEN_SANITIZE_BUILD_DIR:-$top/build-asan}
# Unoptimised: builds in half the time, and the sanitizers find the same. Without -Werror: the
# sanitizers make GCC warn falsely (maybe-uninitialized), as its manual says.
KARVEN_BUILD_DIR=$sanitized KARVEN_BUILD_TYPE=Debug "$top/scripts/build.sh" -DKARVEN_WERROR=OFF \
    -DKARVEN_SANITIZE=ON -DKARVEN_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1
suite "$sanitized" || status=1
exit $status
