#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything with warnings as errors
# and runs every test: the libFuzzer targets for a short while, the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the whole suite in the normal build, and the
# portable build's test.
#
#     bash scripts/test.sh           everything, as CI runs it
#     bash scripts/test.sh --quick   the normal build and its suite alone
set -euo pipefail
cd "$(dirname "$0")/.."

quick=no
case "${1:-}" in
'') ;;
--quick) quick=yes ;;
*)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh --tests
jobs=$(nproc)

bash scripts/format-check.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"

if [ "$quick" = no ]; then
    # Every fuzz target for 20 seconds; non-zero on any crash, hang or broken check.
    bash scripts/fuzz.sh 20
    # The whole suite again with the sanitizers; leaks fail too.
    bash scripts/sanitize.sh
fi

ctest --preset default -j"$jobs"

if [ "$quick" = no ]; then
    # The portable build and its test in a minimal Debian system without Qt (skipped, saying
    # why, without root or the package archive).
    bash scripts/portable.sh --test
fi
