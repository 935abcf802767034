#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# its own build directory and runs them all at once, side by side, within one bounded budget:
#   bash tools/fuzz/run_fuzz.sh BUILD_DIR [SECONDS]    (default 60 seconds of wall time in all)
# A target NAME_fuzz reads its seeds from the directory under tests/ that the table below gives it
# (else tests/NAME/fuzz_corpus when there is one), never writing them; what a run finds goes to
# BUILD_DIR/NAME_corpus. A crash, a sanitizer report or a hang of any target fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
CC=clang CXX=clang++ cmake "${generator[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAB_FUZZ=ON -DLAB_BENCHMARKS=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc)" >/dev/null
cd "$build"
targets=(fuzz/*_fuzz)
# Each target's seeds and the longest input worth trying (a font needs room for its glyphs).
declare -A seeds_of=(
  [key_script_text]=tests/platform/session/key_script_text_fuzz_corpus
  [input_script]=tests/kit/input_script_fuzz_corpus
  [font]=tests/platform/raster/fuzz_corpus
  [dos_path]=tests/platform/dos/fuzz_corpus
)
declare -A max_len_of=([key_script_text]=512 [input_script]=256 [font]=8192 [dos_path]=256)
# The budget is shared: every target gets the same wall time and they run in parallel, so more
# targets cost cores, not minutes.
pids=()
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  mkdir -p "${name}_corpus"
  seeds=()
  seed_dir="$root/${seeds_of[$name]:-tests/$name/fuzz_corpus}"
  [ -d "$seed_dir" ] && seeds+=("$seed_dir")
  LAB_VIDEO=headless LAB_CLOCK=virtual "./$target" -max_len="${max_len_of[$name]:-60}" \
    -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${name}_corpus" "${seeds[@]}" \
    >"${name}_fuzz.log" 2>&1 &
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
