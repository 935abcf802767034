#!/usr/bin/env bash
# The guide's pictures are the build's own screens: bash tools/guide/check_screens.sh BUILD
# Makes them afresh with make_screens.sh and compares each with its namesake in docs/guide/img/
# by the decoded pixels (the build's same_picture); a picture that differs, one that is missing
# and one that no session makes any more fail. Exit status 0 when every picture is current.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: check_screens.sh BUILD}" && pwd)
same_picture="$build/src/tools/same_picture/same_picture"
committed="$root/docs/guide/img"
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
bash "$root/tools/guide/make_screens.sh" "$build" "$fresh"
status=0
count=0
for picture in "$fresh"/*.png; do
  name=$(basename "$picture")
  count=$((count + 1))
  if [ ! -f "$committed/$name" ]; then
    echo "docs/guide/img/$name is missing (bash tools/guide/make_screens.sh BUILD docs/guide/img)"
    status=1
  elif ! difference=$("$same_picture" "$committed/$name" "$picture" 2>&1); then
    echo "docs/guide/img/$name is stale: $difference (make_screens.sh makes it afresh)"
    status=1
  fi
done
for picture in "$committed"/*.png; do
  [ -f "$fresh/$(basename "$picture")" ] ||
    { echo "docs/guide/img/$(basename "$picture") is made by no session"; status=1; }
done
[ "$status" -ne 0 ] || echo "guide pictures: $count current"
exit "$status"
