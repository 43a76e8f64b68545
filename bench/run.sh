#!/usr/bin/env bash
# Runs the benchmarks of a build folder and prints, per case, ours, the baseline and their ratio.
#   bench/run.sh BUILD_DIR            the full run (the figures of bench/README.md)
#   bench/run.sh BUILD_DIR --smoke    every case once on small inputs; fails when any case fails
# Further arguments go to Google Benchmark, e.g. --benchmark_filter=Import.
set -euo pipefail

build=${1:?usage: bench/run.sh BUILD_DIR [--smoke] [benchmark options]}
shift
binary="$build/bin/fenwold_bench"
if [[ ! -x "$binary" ]]; then
    echo "run.sh: $binary is missing; build with -DFENWOLD_BENCH=ON" >&2
    exit 1
fi

# The program measures one pair at a time, its two sides taking turns; a side's warm-up runs until it
# lasts --benchmark_min_time (later arguments override this).
defaults=()
if [[ "${1:-}" != --smoke ]]; then
    defaults=(--benchmark_min_time=0.1)
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LC_ALL=${LC_ALL:-C.UTF-8}
echo "cores: $(nproc)  cpu: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
exec "$binary" "${defaults[@]}" "$@"
