#!/usr/bin/env bash
# Builds one of the platform's, the kit's or the key-script tool's fuzz targets with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in its own build directory and runs it
# for a bounded time, as run_calculator_fuzz.sh does for the calculator's.
#   bash tools/fuzz/run_fuzz_target.sh BUILD_DIR TARGET [SECONDS]    (default 20 seconds)
# TARGET is keyscript_fuzz, input_script_fuzz, font_fuzz or dos_path_fuzz. Its seeds in tests/ are
# read, never written; inputs the run finds go to BUILD_DIR/TARGET_corpus. A crash, a sanitizer
# report or a hang fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: run_fuzz_target.sh BUILD_DIR TARGET [SECONDS]}
target=${2:?usage: run_fuzz_target.sh BUILD_DIR TARGET [SECONDS]}
seconds=${3:-20}
# Each target's seed corpus and the longest input worth trying.
case "$target" in
  keyscript_fuzz)    seeds=tests/tools/keyscript/fuzz_corpus;   max_len=512 ;;
  input_script_fuzz) seeds=tests/kit/input_script_fuzz_corpus; max_len=256 ;;
  font_fuzz)         seeds=tests/platform/raster/fuzz_corpus;   max_len=8192 ;;
  dos_path_fuzz)     seeds=tests/platform/dos/fuzz_corpus;      max_len=256 ;;
  *) echo "run_fuzz_target.sh: no fuzz target $target" >&2; exit 2 ;;
esac
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAB_FUZZ=ON -DLAB_BENCHMARKS=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target "$target" -j "$(nproc)"
mkdir -p "$build/${target}_corpus"
cd "$build"
# The run's progress goes to a log; its summary is printed, and the whole log's end on a failure.
status=0
LAB_VIDEO=headless LAB_CLOCK=virtual "./fuzz/$target" -max_len="$max_len" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "${target}_corpus" "$root/$seeds" >"$target.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 80 "$target.log"
  echo "$target run failed (status $status); log: $build/$target.log" >&2
  exit 1
fi
echo "$target: $(grep -E '^#[0-9]+' "$target.log" | tail -n 1)"
grep -E '^(Done|stat::)' "$target.log"
