#!/usr/bin/env bash
# Tests of tools/web/compare_captures.sh without a browser: the posts a faithful page would leave
# are made from a native lesson, and each case spoils them in one way.
#   bash compare_captures_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$(cd "${1:?usage: compare_captures_test.sh BUILD_DIR}" && pwd)
same_picture="$build/src/tools/same_picture/same_picture"
# shellcheck source=tests/tools/web/native_lesson.sh
source "$here/native_lesson.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

native_lesson "$build" "$work/native"
# A dozen of the lesson's screens are reference enough, and each case compares them all.
mkdir "$work/native/some"
mapfile -t screens < <(cd "$work/native/screens" && ls | head -n 12)
for name in "${screens[@]}"; do
  mv "$work/native/screens/$name" "$work/native/some/"
done
rm -r "$work/native/screens"
mv "$work/native/some" "$work/native/screens"
count=${#screens[@]}
first=${screens[0]}
second=${screens[1]}
last=${screens[count - 1]}
test_size=$(stat -c %s "$work/native/lab/test.dat")
reports_size=$(stat -c %s "$work/native/lab/reports.dat")

spoil_nothing() { :; }
spoil_one_missing() { rm "$1/$second"; }
spoil_all_missing() { rm "$1"/*.png; }
spoil_one_extra() { cp "$1/$first" "$1/99999-ramp.png"; }
spoil_other_picture() { cp "$1/$first" "$1/$last"; }
spoil_not_a_picture() { echo "no picture" >"$1/$second"; }
spoil_report_byte() { printf 'X' | dd of="$1/file/test.dat" bs=1 seek=10 conv=notrunc 2>/dev/null; }
spoil_report_short() { truncate -s 5 "$1/file/reports.dat"; }
spoil_report_missing() { rm "$1/file/reports.dat"; }
spoil_status() { printf '3\n' >"$1/finished"; }
spoil_status_missing() { rm "$1/finished"; }

# Each case: how the posts are spoiled | the exit status | a line the output must have.
cases=(
  "spoil_nothing|0|web test: $count screens equal, reports equal"
  "spoil_one_missing|1|screens of the native lesson the page did not post (1): $second"
  "spoil_all_missing|1|  ... and $((count - 5)) more"
  "spoil_one_extra|1|screens the page posted that the native lesson has not (1): 99999-ramp.png"
  "spoil_other_picture|1|  $last: pixel ("
  "spoil_not_a_picture|1|  $second: same_picture: cannot read"
  "spoil_report_byte|1|test.dat differs from the native one ($test_size bytes against $test_size): first at byte 11, line 1"
  "spoil_report_short|1|reports.dat differs from the native one ($reports_size bytes against 5): the shorter ends after byte 5"
  "spoil_report_missing|1|the page posted no reports.dat"
  "spoil_status|1|the page finished with status '3', not 0"
  "spoil_status_missing|1|the page posted no exit status"
)
failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r spoil want_status want_line <<<"$entry"
  posts="$work/posts-$spoil"
  mkdir -p "$posts/file"
  cp "$work/native/screens"/*.png "$posts/"
  cp "$work/native/lab/test.dat" "$work/native/lab/reports.dat" "$posts/file/"
  printf '0' >"$posts/finished"
  "$spoil" "$posts"
  status=0
  bash "$root/tools/web/compare_captures.sh" "$posts" "$work/native/screens" "$work/native/lab" \
    "$same_picture" >"$work/out" 2>&1 || status=$?
  # A spoiled case names its fault and gives no summary; the faithful one is the summary alone.
  lines_ok=1
  if [ "$want_status" = 0 ]; then
    [ "$(cat "$work/out")" = "$want_line" ] || lines_ok=0
  else
    grep -qF -- "$want_line" "$work/out" && ! grep -q '^web test:' "$work/out" || lines_ok=0
  fi
  if [ "$status" != "$want_status" ] || [ "$lines_ok" = 0 ]; then
    echo "FAIL $spoil: status $status (want $want_status), want the line '$want_line' in:"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
  else
    echo "ok   $spoil: $(head -n 1 "$work/out")"
  fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ "$failures" = 0 ]
