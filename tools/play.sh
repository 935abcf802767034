#!/usr/bin/env bash
# Doing the lab by hand, and giving a played session back:
#   bash tools/play.sh BUILD_DIR play          the launcher in a window, every key from the keyboard;
#                                              the keys are saved as BUILD_DIR/sessions/NAME.txt
#                                              (NAME is session-DATE-TIME), the run's lab directory
#                                              and screenshots are kept in BUILD_DIR/sessions/NAME/
#   bash tools/play.sh BUILD_DIR replay FILE   the saved FILE replayed, headless unless LAB_VIDEO is
#                                              window, in a fresh copy of the lab directory; its
#                                              screenshots go to FILE's name with .replay/screens,
#                                              and are compared with the session's own
set -euo pipefail
build=$(cd "${1:?usage: play.sh BUILD_DIR play|replay FILE}" && pwd)
what=${2:-}

# A fresh copy of the lab directory: the launcher's start directory is the session's C:\, where a
# replay must find what the session found (no directory the session made, no report yet).
fresh_lab() {
  rm -rf "$1"
  mkdir -p "$1"
  cp -r "$build/lab" "$1/lab"
}

case "$what" in
  play)
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "play needs a display for its window, and none is set (DISPLAY, WAYLAND_DISPLAY)." >&2
      exit 2
    fi
    name="session-$(date +%Y%m%d-%H%M%S)"
    out="$build/sessions/$name"
    saved="$build/sessions/$name.txt"
    fresh_lab "$out"
    status=0
    (cd "$out/lab" && LAB_VIDEO=window LAB_INPUT=keyboard LAB_SAVE_KEYS="$saved" \
      LAB_SCREENSHOTS="$out/screens" ./launcher) || status=$?
    echo "The session ended with status $status."
    echo "Its keys, saved as a lesson that replays it: $saved"
    echo "Its screenshots, before every menu key:      $out/screens"
    if [ -s "$out/lab/test.dat" ]; then
      echo "Its results report:                          $out/lab/test.dat"
    fi
    echo "Replay it: bash tools/lab.sh replay $saved"
    exit "$status"
    ;;
  replay)
    file=${3:?usage: play.sh BUILD_DIR replay FILE}
    [ -r "$file" ] || { echo "replay: $file cannot be read" >&2; exit 2; }
    file=$(cd "$(dirname "$file")" && pwd)/$(basename "$file")
    base=${file%.txt}
    out="$base.replay"
    fresh_lab "$out"
    status=0
    (cd "$out/lab" && LAB_VIDEO="${LAB_VIDEO:-headless}" LAB_REPLAY="$file" \
      LAB_SCREENSHOTS="$out/screens" ./launcher) || status=$?
    echo "The replay ended with status $status."
    echo "Its screenshots: $out/screens"
    if [ -s "$out/lab/test.dat" ]; then
      echo "Its results report: $out/lab/test.dat"
    fi
    if [ -d "$base/screens" ]; then
      total=0
      same=0
      for shot in "$base/screens"/*.png; do
        total=$((total + 1))
        if cmp -s "$shot" "$out/screens/$(basename "$shot")"; then same=$((same + 1)); fi
      done
      replayed=$(find "$out/screens" -name '*.png' 2>/dev/null | wc -l)
      if [ "$same" = "$total" ] && [ "$replayed" = "$total" ]; then
        echo "The replay's $total screens equal the session's, byte for byte."
      else
        echo "Of the session's $total screens, $same are equal in the replay ($replayed screens)."
        status=1
      fi
      if [ -s "$base/lab/test.dat" ] || [ -s "$out/lab/test.dat" ]; then
        if cmp -s "$base/lab/test.dat" "$out/lab/test.dat"; then
          echo "The results report equals the session's, byte for byte."
        else
          echo "The results report differs from the session's."
          status=1
        fi
      fi
    fi
    exit "$status"
    ;;
  *)
    echo "usage: bash tools/play.sh BUILD_DIR play|replay FILE" >&2
    exit 2
    ;;
esac
