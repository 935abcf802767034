#!/usr/bin/env bash
# Sets up a Debian 12 machine for the laboratory, builds it, and runs the default lesson or the tests.
#   bash tools/lab.sh          install what is missing, build what the lesson needs, run it
#   bash tools/lab.sh test     install what is missing, build everything (plain, sanitized and the
#                              fuzz targets), run all tests, the fuzz targets' shared budget and
#                              the browser edition's test (see tools/web/test.sh)
#   bash tools/lab.sh play     install what is missing, build, play the lab by hand in a window;
#                              the keys are saved under build/sessions/ (see tools/play.sh)
#   bash tools/lab.sh replay FILE  the same, then replay a saved session headless, compare screens
#   bash tools/lab.sh package  install what is missing, build, and make the Debian package
#                              build/package/mechlab_VERSION_ARCH.deb (see packaging/)
#   bash tools/lab.sh web      install what is missing, build the browser edition into build-web/
#                              and serve it on this machine (the address is printed)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
what=${1:-lesson}

packages=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev libgtest-dev libgmock-dev
          libbenchmark-dev libpng-dev zlib1g-dev libsdl2-dev libgif-dev libxtst-dev
          console-setup-linux xvfb xauth dpkg-dev desktop-file-utils strace lintian
          python3-markdown)
[ "$what" != web ] || packages+=(emscripten)
# not_installed PACKAGE...: those of the packages that are not installed.
not_installed() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
mapfile -t missing < <(not_installed "${packages[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
# The browser edition's test wants emscripten and Chromium; without them it is skipped, so a
# failed install of them fails nothing, and sudo is never let ask for a password for them.
if [ "$what" = test ]; then
  mapfile -t missing < <(not_installed emscripten chromium)
  [ ${#sudo_cmd[@]} -eq 0 ] || sudo_cmd=(sudo -n)
  if [ ${#missing[@]} -gt 0 ] && ! { "${sudo_cmd[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"; } \
    >/dev/null 2>&1; then
    echo "could not install ${missing[*]}; the web test will say what it skips"
  fi
fi

jobs=${LAB_JOBS:-$(nproc)}  # LAB_JOBS: fewer compile jobs on a shared machine
# build DIR TARGET [cmake options...]: by default the development build, optimized and with debug
# information.
# A new build directory is made for Ninja, which spends less than make on deciding what to do; one
# made before keeps its generator.
build() {
  local dir=$1 target=$2; shift 2
  local generator=()
  [ -f "$root/$dir/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake "${generator[@]}" -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLAB_PRECOMPILED_HEADERS=OFF "$@" >/dev/null
  cmake --build "$root/$dir" --target "$target" -j "$jobs"
}
# The build of a lesson that is only run: as optimized, without debug information, with the
# standard library's headers precompiled and each library compiled a folder's batch at a time,
# which saves most of the compiler's time.
run_only=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
          "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" -DLAB_PRECOMPILED_HEADERS=ON -DLAB_UNITY_BUILD=ON)
# The sanitized build is only tested: its line tables suffice for the sanitizers' reports, and the
# plain build keeps the warnings that the precompiled headers turn off. It is a unity build too,
# so the test command finds a name that two sources of one folder both keep to themselves.
sanitized=(-DLAB_SANITIZE=ON -DLAB_BENCHMARKS=OFF -DLAB_PRECOMPILED_HEADERS=ON -DLAB_UNITY_BUILD=ON
           "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
           "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# The window tests need an X server: xvfb-run gives them one of their own, of a desktop's size.
xvfb=(xvfb-run -a -s "-screen 0 1920x1080x24")
# The browser test: the web build (tools/web/build.sh, which says why when emscripten cannot be
# had and exits 3; its status is in build-web.status), then the lesson played in Chromium and
# compared with the native build's (tools/web/test.sh, which says why when Chromium cannot be had).
web_build() {
  local built=0
  LAB_NATIVE_BUILT=1 bash "$root/tools/web/build.sh" "$root/build-web" || built=$?
  echo "$built" >"$root/build/web_build.status"
}
web_test() {
  local built
  built=$(cat "$root/build/web_build.status" 2>/dev/null || echo 1)
  cat "$root/build/web_build.log"
  if [ "$built" -eq 3 ]; then
    echo "web test skipped: there is no web build without emscripten"
    return 0
  fi
  if [ "$built" -ne 0 ]; then
    echo "web test failed: tools/web/build.sh build-web failed"
    return 1
  fi
  bash "$root/tools/web/test.sh" "$root/build-web" "$root/build"
}

case "$what" in
  lesson)
    # Only the two programs, the window module, the font and the scripts.
    build build lesson "${run_only[@]}"
    exec bash "$root/tools/lesson.sh" "$root/build"
    ;;
  test)
    # The sanitized build and its tests are the longest path: they start at once, beside the
    # plain build. The web build wants only the font, the scripts and the guide's pages of the
    # plain build, so it starts when those are there; the plain build's tests, the fuzz targets (one
    # bounded budget) and the browser test (which compares with the plain build's pictures) run
    # beside the rest once the plain build is whole.
    mkdir -p "$root/build"
    trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
    # What took how long, in seconds since the command started, is said at the end.
    phases=$root/build/phases.log
    : >"$phases"
    phase() { echo "$SECONDS s: $*" >>"$phases"; }
    sanitized_tests() {
      build build-asan all "${sanitized[@]}" && phase "the sanitized build is whole" &&
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
          "${xvfb[@]}" ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure &&
        phase "the sanitized build's tests passed"
    }
    sanitized_tests >"$root/build/sanitized.log" 2>&1 &
    sanitized_run=$!
    build build lesson
    build build guide_html
    web_build >"$root/build/web_build.log" 2>&1 &
    web_built=$!
    build build all
    phase "the plain build is whole"
    wait "$web_built" || true
    phase "the browser edition is built"
    { web_test && phase "the browser test passed"; } >"$root/build/web_test.log" 2>&1 &
    web=$!
    mkdir -p "$root/build-fuzz"
    { bash "$root/tools/fuzz/run_fuzz.sh" "$root/build-fuzz" 60 && phase "the fuzz targets passed"; } \
      >"$root/build-fuzz/run.log" 2>&1 &
    fuzz=$!
    status=0
    "${xvfb[@]}" ctest --test-dir "$root/build" -j "$jobs" --output-on-failure \
      >"$root/build/tests.log" 2>&1 && phase "the plain build's tests passed" || status=1
    wait "$sanitized_run" || status=1
    cat "$root/build/sanitized.log"
    cat "$root/build/tests.log"
    wait "$fuzz" || status=1
    cat "$root/build-fuzz/run.log"
    wait "$web" || status=1
    cat "$root/build/web_test.log"
    phase "all done"
    cat "$phases"
    trap - EXIT
    exit "$status"
    ;;
  play)
    build build lesson "${run_only[@]}"
    exec bash "$root/tools/play.sh" "$root/build" play
    ;;
  replay)
    # The file is named from where the command was given.
    file=${2:?usage: bash tools/lab.sh replay SAVED-SESSION.txt}
    [[ $file = /* ]] || file="$OLDPWD/$file"
    build build lesson "${run_only[@]}"
    exec bash "$root/tools/play.sh" "$root/build" replay "$file"
    ;;
  package)
    build build mechlab_installed
    (cd "$root/build" && cpack -G DEB)
    for deb in "$root"/build/package/*.deb; do
      echo "The package: $deb"
      echo "Install it: sudo apt install $deb"
    done
    ;;
  web)
    bash "$root/tools/web/build.sh" "$root/build-web"
    echo "The lab in a browser page: open the address below; Ctrl+C stops the server."
    exec python3 "$root/tools/web/serve.py" "$root/build-web"
    ;;
  *)
    echo "usage: bash tools/lab.sh [lesson|test|play|replay FILE|package|web]" >&2
    exit 2
    ;;
esac
