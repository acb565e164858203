#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in a build of their own (build-fuzz) and
# runs each for the given number of seconds (default 20) from its seeds. What a run finds stays
# in build-fuzz/found/<target>; a crash is written there as <target>-crash-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
# LeakSanitizer's exit-time scan crashes in containers, and Qt keeps one-time allocations.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
targets=(fuzz_text_readers fuzz_score_files fuzz_sound fuzz_gif)
declare -A longest=([fuzz_text_readers]=4096 [fuzz_score_files]=70000 [fuzz_sound]=70000
                    [fuzz_gif]=240000)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
    -DRAADWOORD_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]}"
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/found/$target"
    log="build-fuzz/found/$target.log"
    status=0
    nice "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len="${longest[$target]}" \
        -artifact_prefix="build-fuzz/found/$target-" -print_final_stats=1 \
        "build-fuzz/found/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    echo "== $target, ${seconds} s: $(grep -E '^#[0-9]+ +DONE' "$log" | tail -1)," \
        "$(grep -E 'stat::average_exec_per_sec' "$log" | awk '{print $2}') inputs/s"
    if [ "$status" -ne 0 ]; then
        tail -40 "$log"
        exit "$status"
    fi
done
