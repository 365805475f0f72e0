#!/bin/bash
# Fails when a tracked C++ file is not as clang-format-14 formats it with the committed
# .clang-format. To fix: git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
