#!/usr/bin/env bash
# Builds the calculator's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in its own build directory and runs it for a bounded time.
#   bash tools/fuzz/run_calculator_fuzz.sh BUILD_DIR [SECONDS]    (default 60 seconds)
# The seeds in tests/calculator/fuzz_corpus are read, never written; inputs the run finds go to
# BUILD_DIR/calculator_corpus. A crash, a sanitizer report or a hang fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: run_calculator_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAB_FUZZ=ON -DLAB_BENCHMARKS=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target calculator_fuzz -j "$(nproc)"
mkdir -p "$build/calculator_corpus"
cd "$build"
# The run's progress goes to a log; its summary is printed, and the whole log's end on a failure.
status=0
LAB_VIDEO=headless LAB_CLOCK=virtual ./fuzz/calculator_fuzz -max_len=60 \
  -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  calculator_corpus "$root/tests/calculator/fuzz_corpus" >calculator_fuzz.log 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 80 calculator_fuzz.log
  echo "calculator fuzz run failed (status $status); log: $build/calculator_fuzz.log" >&2
  exit 1
fi
grep -E '^#[0-9]+' calculator_fuzz.log | tail -n 1
grep -E '^(Done|stat::)' calculator_fuzz.log
