#!/usr/bin/env bash
# Builds a Release host tree and runs the benchmarks; arguments go to each benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j2 --target RegionBench
"$dir/bench/RegionBench" "$@"
