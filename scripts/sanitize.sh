#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and
# runs the whole test suite there, window tests included. Any sanitizer finding fails its
# test: undefined behaviour stops the program, and a leak makes it exit with an error. Qt
# leaks nothing that LeakSanitizer reports on the offscreen platform, so nothing is suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARK_SANITIZE=ON
cmake --build build-asan -j"$jobs"
QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
