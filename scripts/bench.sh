#!/usr/bin/env bash
# Builds ZVelm in Release with the benchmarks and runs them; each benchmark program prints
# its measurements and then a table of ratios against plain-Qt baselines and its targets.
# Extra arguments go to every benchmark program (e.g. --benchmark_filter=Swap).
source "$(dirname "$0")/common.sh"
zvelm_ensure_packages
cd "$ZVELM_ROOT"
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZVELM_BUILD_BENCH=ON \
    -DZVELM_BUILD_TESTS=OFF -DZVELM_BUILD_EXAMPLES=OFF
cmake --build build/bench -j"$(zvelm_jobs)"
for bench in build/bench/bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    # the swaps take well under a millisecond: long runs keep a busy machine's noise down
    "$bench" --benchmark_min_time=2 "$@"
done
