#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release) and runs them. Prints every run,
# then a table of the figures with their targets and PASS or FAIL; the exit status is 0 only
# when every target is met. Extra arguments go to the benchmark program, e.g.
# --benchmark_filter=ReadItems.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --bench

cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)" --target quillmark_bench
# The windows keep their recent files, and the backups saves make, in a folder of the
# run's own, not the user's.
config=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-bench.XXXXXX")
trap 'rm -rf "$config"' EXIT
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config" build-bench/bench/quillmark_bench "$@"
