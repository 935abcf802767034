#!/usr/bin/env bash
# Tests of tools/web/test.sh in headless Chromium with a stand-in for the lab's page
# (fake_page.html), which shows and posts the native lesson's own pictures and reports: the test
# passes a faithful page and catches one pixel of a screen changed by the browser. Exit status 77
# (skipped) where there is no Chromium; the test installs none.
#   bash browser_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$(cd "${1:?usage: browser_test.sh BUILD_DIR}" && pwd)
if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null &&
  ! command -v google-chrome >/dev/null; then
  echo "skipped: no Chromium on PATH"
  exit 77
fi
# shellcheck source=tests/tools/web/native_lesson.sh
source "$here/native_lesson.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

native_lesson "$build" "$work/native"
mapfile -t screens < <(cd "$work/native/screens" && ls)
count=${#screens[@]}
marked=${screens[2]}

# The stand-in page's site: the page, its plan and the native lesson's files beside it.
site() { # site DIR MARKED_SCREEN
  mkdir -p "$1/native"
  cp "$here/fake_page.html" "$1/index.html"
  cp -r "$build/guide" "$1/guide"
  cp "$work/native/screens"/*.png "$work/native/lab/test.dat" "$work/native/lab/reports.dat" \
    "$1/native/"
  printf '{"screens": [%s], "files": ["test.dat", "reports.dat"], "status": "0", "mark": %s}\n' \
    "$(printf '"%s",' "${screens[@]}" | sed 's/,$//')" "$2" >"$1/plan.json"
}

# Each case: the screen the page marks | the exit status | a pattern the output must match.
cases=(
  "null|0|^web test: $count screens equal, reports equal$"
  "\"$marked\"|1|^  $marked: pixel \\(5, 7\\): colour [0-9]+ against (0|15)$"
)
number=0
failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r mark want_status want_pattern <<<"$entry"
  number=$((number + 1))
  case_dir="$work/case$number"
  site "$case_dir/site" "$mark"
  mkdir -p "$case_dir/tmp"
  status=0
  TMPDIR="$case_dir/tmp" bash "$root/tools/web/test.sh" --no-install --lesson-only --timeout 300 \
    "$case_dir/site" "$build" >"$case_dir/out" 2>&1 || status=$?
  problems=()
  [ "$status" = "$want_status" ] || problems+=("status $status, not $want_status")
  grep -qE -- "$want_pattern" "$case_dir/out" || problems+=("no line matching '$want_pattern'")
  # The browser and the server are stopped whatever the outcome.
  if pgrep -f -- "$case_dir" >/dev/null; then
    problems+=("processes left running: $(pgrep -d ' ' -f -- "$case_dir")")
  fi
  # The scratch files are removed after a pass and kept, and named, after a failure.
  scratch=$(find "$case_dir/tmp" -mindepth 1 -maxdepth 1 | wc -l)
  if [ "$want_status" = 0 ]; then
    [ "$scratch" = 0 ] || problems+=("scratch files left in $case_dir/tmp")
  elif [ "$scratch" != 1 ] ||
    ! grep -qF "web test failed: its scratch files are kept in $case_dir/tmp/lab-webtest." \
      "$case_dir/out"; then
    problems+=("the scratch files of the failure were not kept and named")
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    echo "FAIL mark $mark: $(printf '%s; ' "${problems[@]}")output:"
    sed 's/^/    /' "$case_dir/out"
    failures=$((failures + 1))
  else
    echo "ok   mark $mark:"
    sed 's/^/    /' "$case_dir/out"
  fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ "$failures" = 0 ]
