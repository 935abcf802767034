#!/usr/bin/env bash
# Runs the default lesson from a build directory: bash tools/lesson.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: lesson.sh BUILD_DIR}
out="$build/lesson"
rm -rf "$out" && mkdir -p "$out/screens"
cd "$build/lab"
LAB_SCREENSHOTS="$out/screens" ./demo "$out/demo.png"
echo "The demonstration screen is in $out/demo.png"
