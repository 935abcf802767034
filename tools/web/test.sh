#!/usr/bin/env bash
# The browser edition's test: plays the default lesson in headless Chromium and in the native
# build, and compares the screens, the reports and the exit status; then plays the page by hand
# with real key events (tools/web/by_hand_test.py) unless --lesson-only is given.
#   bash tools/web/test.sh [--no-install] [--lesson-only] [--timeout SECONDS] BUILD_WEB_DIR NATIVE_BUILD_DIR
# BUILD_WEB_DIR is what tools/web/build.sh left (index.html, lab.js, lab.wasm, lab.data);
# NATIVE_BUILD_DIR a native build with its lab directory and same_picture. The page plays on the
# virtual clock, as the native build does headless: its waits pass at once (the wait for its end,
# --timeout, is 300 s at most by default). A missing Chromium is
# installed with apt-get unless --no-install is given; where that cannot be done, or where there
# is no web build because emscripten is missing, the test says "web test skipped: ..." and exits
# 0. Exit status 1 when anything differs; the scratch files are then kept and named.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
usage="usage: test.sh [--no-install] [--lesson-only] [--timeout SECONDS] BUILD_WEB_DIR NATIVE_BUILD_DIR"
install=1
by_hand=1
timeout=300
while [ $# -gt 0 ]; do
  case "$1" in
    --no-install) install=0; shift ;;
    --lesson-only) by_hand=0; shift ;;
    --timeout) timeout=${2:?$usage}; shift 2 ;;
    --*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || { echo "$usage" >&2; exit 2; }
[[ $timeout =~ ^[0-9]+$ ]] || { echo "test.sh: the timeout must be whole seconds" >&2; exit 2; }
web=$1
native=$(cd "$2" && pwd)

skip() {
  echo "web test skipped: $1"
  exit 0
}

if [ ! -f "$web/index.html" ]; then
  command -v emcc >/dev/null || skip "emscripten is not installed, so there is no web build in $web"
  echo "web test failed: there is no $web/index.html (did tools/web/build.sh fail?)"
  exit 1
fi
web=$(cd "$web" && pwd)
# The page's "Справка" opens the copy of the native build's guide that the web build holds.
if ! grep -q '<a [^>]*href="guide/index.html"[^>]*>Справка</a>' "$web/index.html" ||
  ! diff -r "$native/guide" "$web/guide" >/dev/null 2>&1; then
  echo "web test failed: the page's Справка does not open a copy of $native/guide in $web/guide"
  exit 1
fi
same_picture="$native/src/tools/same_picture/same_picture"
if [ ! -x "$native/lab/launcher" ] || [ ! -x "$same_picture" ]; then
  echo "web test failed: $native has no lab/launcher or $same_picture: build it first"
  exit 1
fi

find_chromium() {
  local name
  for name in chromium chromium-browser google-chrome; do
    if command -v "$name" >/dev/null; then
      command -v "$name"
      return 0
    fi
  done
  return 1
}
chromium=$(find_chromium) || chromium=""
if [ -z "$chromium" ]; then
  [ "$install" = 1 ] || skip "Chromium cannot be installed (it is not on PATH and --no-install was given)"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || skip "Chromium cannot be installed (not root, and no sudo without a password)"
    sudo_cmd=(sudo -n)
  fi
  echo "installing Chromium with apt-get"
  install_log=$(mktemp)
  if ! { "${sudo_cmd[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq chromium; } \
    >"$install_log" 2>&1; then
    reason=$(grep -v '^\s*$' "$install_log" | tail -n 1)
    rm -f "$install_log"
    skip "Chromium cannot be installed (apt-get: ${reason:-failed})"
  fi
  rm -f "$install_log"
  chromium=$(find_chromium) ||
    skip "Chromium cannot be installed (apt-get installed chromium, yet none is on PATH)"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lab-webtest.XXXXXX")
server=""
browser=""
failed=1
stop() { # stop PID: ends the process group PID leads, waiting a little before it is killed
  local pid=$1
  kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
finish() {
  [ -z "$browser" ] || stop "$browser"
  [ -z "$server" ] || stop "$server"
  if [ "$failed" = 0 ]; then
    rm -rf "$work"
  else
    echo "web test failed: its scratch files are kept in $work"
  fi
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

# The native reference, as tools/lesson.sh plays it headless but on the virtual clock, in a
# scratch copy of the lab directory; no setting of the caller's may change what it shows.
cp -r "$native/lab" "$work/lab"
unset_lab=()
for variable in $(compgen -e); do
  [[ $variable != LAB_* ]] || unset_lab+=(-u "$variable")
done
native_status=0
(cd "$work/lab" && env "${unset_lab[@]}" LAB_SEED=4711 LAB_VIDEO=headless LAB_CLOCK=virtual \
  LAB_SCREENSHOTS="$work/screens" ./launcher >"$work/native.out" 2>"$work/native.err") ||
  native_status=$?
if [ "$native_status" != 0 ]; then
  echo "the native lesson ended with status $native_status (see $work/native.err)"
  exit 1
fi

# Each server and browser leads a process group of its own, so that stopping it ends its
# children too. The server's output file is there before the server starts, so that looking for
# its address never finds no file.
: >"$work/serve.out"
setsid python3 "$root/tools/web/serve.py" --port 0 --captures "$work/captures" \
  --log "$work/serve.log" "$web" >"$work/serve.out" 2>"$work/serve.err" &
server=$!
url=""
for _ in $(seq 100); do
  url=$(head -n 1 "$work/serve.out")
  [ -z "$url" ] || break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "the server did not start: $(tail -n 1 "$work/serve.err")"
  exit 1
fi

page="${url}index.html?run=lesson&capture=1&clock=virtual"
# The network of this machine is closed: without the background-networking switches Chromium
# keeps trying to reach its own hosts. The throttling switches keep the lesson's timers on time.
flags=(--headless --disable-gpu --no-first-run --no-default-browser-check
  --disable-background-networking --disable-component-update --disable-sync --disable-quic
  --disable-extensions --mute-audio --autoplay-policy=no-user-gesture-required
  --disable-background-timer-throttling --disable-renderer-backgrounding
  --disable-backgrounding-occluded-windows --user-data-dir="$work/profile")
# Chromium's sandbox refuses to start as root; nobody else needs it turned off.
[ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
echo "$chromium ${flags[*]} '$page'" >"$work/chromium.command"
started=$(date +%s%N)
# Chromium's own temporary files stay in the scratch directory, to go with it.
mkdir "$work/tmp"
TMPDIR="$work/tmp" setsid "$chromium" "${flags[@]}" "$page" >"$work/chromium.log" 2>&1 </dev/null &
browser=$!

deadline=$(($(date +%s) + timeout))
until [ -f "$work/captures/finished" ]; do
  if ! kill -0 "$browser" 2>/dev/null; then
    echo "Chromium ended before the page finished (see $work/chromium.log)"
    exit 1
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    echo "the server ended before the page finished (see $work/serve.err)"
    exit 1
  fi
  if [ "$(date +%s)" -ge "$deadline" ]; then
    echo "the page did not finish within $timeout s ($(find "$work/captures" -name '*.png' | wc -l) screens posted)"
    exit 1
  fi
  sleep 0.2
done
elapsed=$((($(date +%s%N) - started) / 1000000))
stop "$browser"
browser=""
stop "$server"
server=""
printf 'the page played in Chromium for %d.%03d s\n' $((elapsed / 1000)) $((elapsed % 1000))

bash "$root/tools/web/compare_captures.sh" "$work/captures" "$work/screens" "$work/lab" \
  "$same_picture" || exit 1
# By hand: real key events typed into the page, compared with the native lab fed the same keys.
if [ "$by_hand" = 1 ]; then
  LAB_CHROMIUM="$chromium" python3 "$root/tools/web/by_hand_test.py" "$web" "$native" || exit 1
fi
failed=0
