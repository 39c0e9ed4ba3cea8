#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the libFuzzer targets for a
# short while, the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# whole suite in the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

# Every fuzz target for 20 seconds; non-zero on any crash, hang or broken check.
bash scripts/fuzz.sh 20
# The whole suite again with the sanitizers; leaks fail too.
bash scripts/sanitize.sh

QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"
