#!/usr/bin/env bash
# Shows that a change left the screens alone: runs the same scripted sessions on two builds and
# compares what they leave: screenshots (PNG) by their decoded pixels, each a colour of the
# palette, with the new build's tool same_picture (the compressed bytes of a PNG may change while
# its picture does not); the recordings (GIF) and every other file byte for byte.
#   bash tools/compare_screens.sh [--tests] OLD_BUILD NEW_BUILD
# The sessions are the default lesson (data/keys*.txt) and every folder of tools/screen_sessions/,
# whose keys.txt, keys1.txt and keys2.txt replace the lesson's scripts of the same name. Each runs
# headless with a fixed seed from a copy of the build's lab directory. With --tests the test suites
# of both builds are run as well and every screenshot they leave is compared with its namesake
# (a test that moved to another folder keeps its name); the old build's tests run in a scratch copy
# of it, so the old build is not written. Exit status 0 when everything is equal.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
with_tests=0
if [ "${1:-}" = --tests ]; then
  with_tests=1
  shift
fi
old=$(cd "${1:?usage: compare_screens.sh [--tests] OLD_BUILD NEW_BUILD}" && pwd)
new=$(cd "${2:?usage: compare_screens.sh [--tests] OLD_BUILD NEW_BUILD}" && pwd)
same_picture="$new/src/tools/same_picture/same_picture"
if [ ! -x "$same_picture" ]; then
  echo "the new build has no $same_picture: build it first" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_session BUILD OUT [SCRIPT_DIR]: the launcher's session with the scripts of SCRIPT_DIR.
run_session() {
  local build=$1 out=$2 scripts=${3:-}
  mkdir -p "$out"
  cp -r "$build/lab" "$out/lab"
  if [ -n "$scripts" ]; then
    for text in "$scripts"/keys*.txt; do
      [ -e "$text" ] || continue
      "$build/lab/keyscript" compile "$text" "$out/lab/$(basename "${text%.txt}").dat"
    done
  fi
  (cd "$out/lab" && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SEED=4711 \
    LAB_SCREENSHOTS="$out/screens" LAB_RECORD="$out/session.gif" ./launcher \
    >"$out/stdout.txt" 2>"$out/stderr.txt" || echo "exit status $?" >>"$out/stderr.txt")
  # The programs and modules are the builds themselves, not what a session leaves: every
  # executable of the lab directory goes, the lab programs of the sibling works with the others.
  find "$out/lab" -maxdepth 1 -type f \( -perm -u+x -o -name '*.so' \) -delete
}

sessions=(lesson)
for dir in "$root"/tools/screen_sessions/*/; do
  [ -d "$dir" ] && sessions+=("$(basename "$dir")")
done
for side in old new; do
  build=${!side}
  for name in "${sessions[@]}"; do
    scripts=""
    [ "$name" = lesson ] || scripts="$root/tools/screen_sessions/$name"
    run_session "$build" "$work/$side/$name" "$scripts"
  done
done

different=0
compared=0
compare_file() { # compare_file OLD_FILE NEW_FILE LABEL
  compared=$((compared + 1))
  if [ ! -e "$2" ]; then
    echo "missing in the new build: $3"
    different=$((different + 1))
  elif [ "${1##*.}" = png ]; then
    if ! "$same_picture" "$1" "$2" >"$work/picture" 2>&1; then
      echo "differs: $3 ($(cat "$work/picture"))"
      different=$((different + 1))
    fi
  elif ! cmp -s "$1" "$2"; then
    echo "differs: $3"
    different=$((different + 1))
  fi
}
for name in "${sessions[@]}"; do
  (cd "$work/old/$name" && find . -type f ! -name stdout.txt | sort) | while read -r f; do
    echo "$f"
  done >"$work/list"
  while read -r f; do
    compare_file "$work/old/$name/$f" "$work/new/$name/$f" "$name/${f#./}"
  done <"$work/list"
  count_old=$(find "$work/old/$name" -type f | wc -l)
  count_new=$(find "$work/new/$name" -type f | wc -l)
  if [ "$count_old" != "$count_new" ]; then
    echo "$name: $count_old files from the old build, $count_new from the new one"
    different=$((different + 1))
  fi
done

if [ "$with_tests" = 1 ]; then
  # The old build's tests run in a scratch copy of it, so that the old build is left as it was:
  # the copy keeps the programs and test files (not the objects), with the test files' paths
  # turned to it. The programs still read the old build's lab directory, which no test writes.
  old_copy="$work/old-build"
  mkdir -p "$old_copy"
  tar -C "$old" --exclude='*.o' --exclude='./lesson' --exclude='./build-*' -cf - . |
    tar -C "$old_copy" -xf -
  find "$old_copy" -name '*.cmake' -type f -exec sed -i "s#$old/#$old_copy/#g; s#$old\"#$old_copy\"#g" {} +
  for side in old new; do
    build=${!side}
    [ "$side" = old ] && build=$old_copy
    # The seed fixes the measured points of the sessions that would take them from the time of day.
    LAB_SEED=4711 ctest --test-dir "$build" -j 6 >"$work/ctest-$side.txt" 2>&1 ||
      echo "the $side build's tests failed (see its ctest output)"
    # A screenshot is known by its path below the folder of its test program, which names the
    # test that took it.
    (cd "$build/tests" && find . -name '*.png' -path '*shots*' | sort) |
      sed -E 's#^\./[^/]+/(.*)$#\1\t&#' >"$work/tests-$side"
  done
  # Key and path are split by a tab: a test's name may hold spaces.
  while IFS=$'\t' read -r key path; do
    other=$(awk -F '\t' -v k="$key" '$1 == k {print $2; exit}' "$work/tests-new")
    if [ -z "$other" ]; then
      echo "missing in the new build: tests/$key"
      different=$((different + 1))
      compared=$((compared + 1))
      continue
    fi
    compare_file "$old_copy/tests/$path" "$new/tests/$other" "tests/$key"
  done <"$work/tests-old"
fi

echo "$compared files compared (PNGs by their pixels), $different different"
[ "$different" = 0 ]
