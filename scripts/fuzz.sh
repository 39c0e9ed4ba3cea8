#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++-14 into build-fuzz and runs every target for
# SECONDS seconds (default 20), all of them at the same time. Prints the executions and the
# result of each target and exits non-zero when any target crashed, hung, leaked or broke
# one of its checks; the input that did it is kept in build-fuzz/artifacts/<target>/.
# The corpus grows in build-fuzz/corpus/<target>/ from run to run; the seeds are made anew by
# our own writers every time.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
case $seconds in
'' | *[!0-9]*)
    echo "usage: $0 [SECONDS]" >&2
    exit 2
    ;;
esac
build=build-fuzz
targets=(fuzz_character_file fuzz_difference fuzz_item_location fuzz_item_file fuzz_conversion fuzz_wine_registry)

if ! command -v clang++-14 >/dev/null; then
    echo "clang++-14 is missing: install the packages clang-14 and libclang-rt-14-dev" >&2
    exit 2
fi
cmake --preset fuzz >"$build.configure.log" 2>&1 ||
    {
        cat "$build.configure.log" >&2
        exit 1
    }
rm -f "$build.configure.log"
cmake --build --preset fuzz -j"$(nproc)" --target fuzz_seed_corpus "${targets[@]}" >"$build.build.log" 2>&1 ||
    {
        cat "$build.build.log" >&2
        exit 1
    }
rm -f "$build.build.log"

rm -rf "$build/seeds" "$build/logs"
mkdir -p "$build/logs"
"$build/fuzz/fuzz_seed_corpus" "$build/seeds"

declare -A pids
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
    "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" \
        "$build/corpus/$t" "$build/seeds/$t" >"$build/logs/$t.log" 2>&1 &
    pids[$t]=$!
done

passed=0
failed=0
printf '%-22s %14s %10s %8s  %s\n' target executions exec/s corpus result
for t in "${targets[@]}"; do
    rc=0
    wait "${pids[$t]}" || rc=$?
    log="$build/logs/$t.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    corpus=$(find "$build/corpus/$t" -type f | wc -l)
    if [ "$rc" -eq 0 ]; then
        result=ok
        passed=$((passed + 1))
    else
        artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
        result="FAILED (exit $rc) ${artifact:-see $log}"
        failed=$((failed + 1))
    fi
    printf '%-22s %14s %10s %8s  %s\n' "$t" "${runs:-0}" "${rate:-0}" "$corpus" "$result"
done
for t in "${targets[@]}"; do
    if grep -qE 'check failed|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' \
        "$build/logs/$t.log"; then
        echo "---- $t"
        grep -E -A12 'check failed|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' \
            "$build/logs/$t.log" | head -40
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
