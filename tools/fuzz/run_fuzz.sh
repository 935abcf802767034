#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# its own build directory and runs them all at once, side by side, within one bounded budget:
#   bash tools/fuzz/run_fuzz.sh BUILD_DIR [SECONDS]    (default 60 seconds of wall time in all)
# A target NAME_fuzz reads its seeds from tests/NAME/fuzz_corpus when there is one, never writing
# them; what a run finds goes to BUILD_DIR/NAME_corpus. A crash, a
# sanitizer report or a hang of any target fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAB_FUZZ=ON -DLAB_BENCHMARKS=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc)" >/dev/null
cd "$build"
targets=(fuzz/*_fuzz)
# The budget is shared: every target gets the same wall time and they run in parallel, so more
# targets cost cores, not minutes.
pids=()
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  mkdir -p "${name}_corpus"
  seeds=()
  [ -d "$root/tests/$name/fuzz_corpus" ] && seeds+=("$root/tests/$name/fuzz_corpus")
  LAB_VIDEO=headless LAB_CLOCK=virtual "./$target" -max_len=60 -max_total_time="$seconds" \
    -timeout=10 -print_final_stats=1 "${name}_corpus" "${seeds[@]}" >"${name}_fuzz.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  name=$(basename "${targets[$i]}" _fuzz)
  if wait "${pids[$i]}"; then
    echo "$name: $(grep -E '^#[0-9]+' "${name}_fuzz.log" | tail -n 1)"
    grep -E '^(Done|stat::)' "${name}_fuzz.log" | sed "s/^/$name: /"
  else
    tail -n 80 "${name}_fuzz.log"
    echo "$name fuzz run failed; log: $build/${name}_fuzz.log" >&2
    failed=1
  fi
done
exit "$failed"
