#!/usr/bin/env bash
# Builds what the benchmark needs and prints every cost of the lab against its floor:
#   bash tools/bench/run.sh [--builds] [BUILD_DIR] [RUNS]     (default build/, 5 runs)
# Without a display it runs under its own Xvfb at 1920x1080, so the window's figures are there too.
# The browser page's figure needs the web build (tools/web/build.sh, into BUILD_DIR-web) and
# Chromium; without them it is left out. --builds adds the main job's processor time and the test
# command's wall time, each on a clean clone of this repository's committed state (minutes, and
# every core for the test command).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
options=()
if [ "${1:-}" = --builds ]; then
  options+=(--builds "$root")
  shift
fi
build=${1:-$root/build}
runs=${2:-5}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target bench -j 4 >/dev/null
web="$build-web"
if LAB_NATIVE_BUILD="$build" bash "$root/tools/web/build.sh" "$web" >"$build/bench_web_build.log" 2>&1; then
  options+=(--page "$root/tools/bench/page_cpu.py" "$web")
else
  echo "(no web build, see $build/bench_web_build.log: the browser page's figure is left out)"
fi
bench=(
  "$build/src/tools/bench/lab_bench" "${options[@]}" "$build/lab" "$build/src/tools/bench" "$runs"
)
if [ -n "${DISPLAY:-}" ]; then
  exec "${bench[@]}"
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24" "${bench[@]}"
