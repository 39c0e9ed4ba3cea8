#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and
# runs the whole test suite there, window tests included. Any sanitizer finding fails its
# test: undefined behaviour stops the program, and a leak makes it exit with an error. The only
# leaks let through are those of system libraries listed in tests/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
# The preset sets the offscreen platform and the sanitizers' options.
ctest --preset asan -j"$jobs"
