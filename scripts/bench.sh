#!/usr/bin/env bash
# Builds a Release host tree and runs the benchmarks (region building, the LED display and the
# scroll bar); arguments go to each program (by default five repetitions each, whose medians make
# the printed ratios: the machine is shared and noisy).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j2 --target RegionBench LedBench
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_min_time=0.2s --benchmark_report_aggregates_only=true
fi
"$dir/bench/RegionBench" "$@"
"$dir/bench/LedBench" "$@"
