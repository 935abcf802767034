#!/usr/bin/env bash
# Builds the browser edition: bash tools/web/build.sh [BUILD_DIR]   (default: build-web)
# It needs Debian's emscripten, installed here when it is missing and root or sudo may, and a
# native build's lab directory for the font and the compiled scripts (LAB_NATIVE_BUILD, default
# build/, whose `lesson` and `guide_html` targets are built first unless LAB_NATIVE_BUILT=1 says
# they are built and another build may be running there). BUILD_DIR then holds the page:
# index.html, lab.js, lab.wasm, lab.data and the guide's pages in guide/.
# Exit status: 0 built; 3 emscripten is missing and cannot be installed (said on one line);
# anything else a failed build.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
out=${1:-build-web}
[[ $out = /* ]] || out="$root/$out"
native=${LAB_NATIVE_BUILD:-$root/build}

if ! command -v emcmake >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo -n)
  if "${sudo_cmd[@]}" true 2>/dev/null; then
    echo "Installing Debian's emscripten..."
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq emscripten >/dev/null 2>&1 ||
      { "${sudo_cmd[@]}" apt-get update -qq >/dev/null 2>&1 &&
        DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq emscripten >/dev/null 2>&1; } ||
      true
  fi
fi
if ! command -v emcmake >/dev/null 2>&1; then
  echo "web build skipped: emscripten is not installed and cannot be (apt-get install emscripten needs root)"
  exit 3
fi

# Emscripten's optimizer needs Debian's acorn; a node that is not Debian's looks for it only here.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

jobs=${LAB_JOBS:-$(nproc)}  # LAB_JOBS: fewer compile jobs on a shared machine
if [ "${LAB_NATIVE_BUILT:-0}" != 1 ]; then
  if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  # The guide's pages too, which the page copies for its "Справка".
  cmake --build "$native" --target lesson guide_html -j "$jobs" >/dev/null
fi
# A new build directory is made for Ninja; the standard library's headers are precompiled and the
# libraries compiled a folder's batch at a time.
generator=()
[ -f "$out/CMakeCache.txt" ] || generator=(-G Ninja)
emcmake cmake "${generator[@]}" -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release \
  -DLAB_NATIVE_LAB_DIR="$native/lab" -DLAB_PRECOMPILED_HEADERS=ON -DLAB_UNITY_BUILD=ON >/dev/null
cmake --build "$out" -j "$jobs"
echo "The browser edition: $out/index.html (serve the directory: bash tools/lab.sh web)"
