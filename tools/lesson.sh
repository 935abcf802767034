#!/usr/bin/env bash
# Runs the default lesson: bash tools/lesson.sh BUILD_DIR
# The lab directory is copied to BUILD_DIR/lesson/lab and the launcher starts there, so that
# directory is the session's C:\ and receives the results reports: each work's moves to
# reports.dat when the launcher hands over to the next, and the last one's, the pendulum's, stays
# in test.dat.
# With a display the lesson plays in a window in real time; headless it plays at full speed and
# leaves its screenshots and an animated GIF that shows it at its real pace.
set -euo pipefail
# The values the lesson types were read off the coefficient windows of a run with this seed.
export LAB_SEED="${LAB_SEED:-4711}"
build=$(cd "${1:?usage: lesson.sh BUILD_DIR}" && pwd)
out="$build/lesson"
rm -rf "$out"
mkdir -p "$out"
# The lesson's points, fits and results as CSV for a spreadsheet, and its reports in UTF-8.
export LAB_EXPORT="${LAB_EXPORT:-$out/export}"
cp -r "$build/lab" "$out/lab"
cd "$out/lab"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${LAB_VIDEO:-window}" = window ]; then
  status=0
  ./launcher || status=$?
  echo "The lesson ended with status $status."
else
  status=0
  LAB_VIDEO=headless LAB_SCREENSHOTS="$out/screens" LAB_RECORD="$out/lesson.gif" ./launcher ||
    status=$?
  echo "The lesson ended with status $status."
  echo "Screenshots, one before every scripted key: $out/screens"
  echo "The whole lesson as an animated GIF:        $out/lesson.gif"
fi
echo "The measured points were drawn with LAB_SEED=$LAB_SEED."
if [ -s "$out/lab/reports.dat" ]; then
  echo "The earlier works' results reports:          $out/lab/reports.dat"
else
  echo "No earlier work's report was kept (it would be $out/lab/reports.dat)."
fi
# A test.dat of two bytes is a hand-off that no report followed.
if [ "$(stat -c %s "$out/lab/test.dat" 2>/dev/null || echo 0)" -gt 2 ]; then
  echo "The last work's results report:             $out/lab/test.dat"
else
  echo "No report of the last work was written (it would be $out/lab/test.dat)."
fi
if [ -d "$LAB_EXPORT" ]; then
  echo "The lesson's data as CSV, its reports in UTF-8: $LAB_EXPORT"
fi
exit "$status"
