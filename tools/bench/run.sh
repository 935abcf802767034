#!/usr/bin/env bash
# Builds what the benchmark needs and prints every cost of the lab against its floor:
#   bash tools/bench/run.sh [BUILD_DIR] [RUNS]     (default build/, 5 runs)
# Without a display it runs under its own Xvfb at 1920x1080, so the window's figures are there too.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-5}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target bench -j 4 >/dev/null
bench=(
  "$build/src/tools/bench/lab_bench" "$build/lab" "$build/src/tools/bench" "$runs"
)
if [ -n "${DISPLAY:-}" ]; then
  exec "${bench[@]}"
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24" "${bench[@]}"
