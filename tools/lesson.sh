#!/usr/bin/env bash
# Runs the default lesson: bash tools/lesson.sh BUILD_DIR
# The lab directory is copied to BUILD_DIR/lesson/lab and the launcher starts there, so that
# directory is the session's C:\ and receives test.dat with the results report. With a display
# the lesson plays in a window in real time; headless it plays at full speed and leaves its
# screenshots and an animated GIF that shows it at its real pace.
set -euo pipefail
build=$(cd "${1:?usage: lesson.sh BUILD_DIR}" && pwd)
out="$build/lesson"
rm -rf "$out"
mkdir -p "$out"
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
if [ -s "$out/lab/test.dat" ]; then
  echo "The results report:                         $out/lab/test.dat"
else
  echo "No results were entered, so no report was written (it would be $out/lab/test.dat)."
fi
exit "$status"
