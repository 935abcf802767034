#!/usr/bin/env bash
# Compares what the browser edition posted while it played the default lesson with what the
# native lab left for the same lesson:
#   bash tools/web/compare_captures.sh CAPTURES NATIVE_SCREENS NATIVE_LAB SAME_PICTURE
# CAPTURES is serve.py's --captures directory: the screens NNNNN-program.png, the reports under
# file/ and the exit status in finished. NATIVE_SCREENS holds the native screenshots and
# NATIVE_LAB the lab directory the native lesson ran in, with its test.dat and reports.dat.
# The names of the screens must be the same sets, each screen the same picture (SAME_PICTURE
# compares decoded pixels, since the browser's PNG encoder chooses other bytes), the reports the
# same bytes and the status 0. Prints one line of summary and exits 0 when everything is equal;
# otherwise prints every kind of difference, with the first few names, and exits 1.
set -euo pipefail
usage="usage: compare_captures.sh CAPTURES NATIVE_SCREENS NATIVE_LAB SAME_PICTURE"
captures=${1:?$usage}
screens=${2:?$usage}
lab=${3:?$usage}
same_picture=${4:?$usage}
shown=5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

problems=0
problem() {
  echo "$1"
  problems=$((problems + 1))
}
# first_names FILE: the first few lines of FILE on one line, and how many more there are.
first_names() {
  local count
  count=$(wc -l <"$1")
  head -n "$shown" "$1" | paste -sd' ' -
  [ "$count" -le "$shown" ] || echo "  ... and $((count - shown)) more"
}

find "$screens" -maxdepth 1 -type f -name '*.png' -printf '%f\n' | sort >"$work/native"
find "$captures" -maxdepth 1 -type f -name '[0-9][0-9][0-9][0-9][0-9]-*.png' -printf '%f\n' |
  sort >"$work/captured"
[ -s "$work/native" ] || problem "the native lesson left no screenshots in $screens"

comm -23 "$work/native" "$work/captured" >"$work/missing"
comm -13 "$work/native" "$work/captured" >"$work/extra"
comm -12 "$work/native" "$work/captured" >"$work/both"
if [ -s "$work/missing" ]; then
  problem "screens of the native lesson the page did not post ($(wc -l <"$work/missing")): $(first_names "$work/missing")"
fi
if [ -s "$work/extra" ]; then
  problem "screens the page posted that the native lesson has not ($(wc -l <"$work/extra")): $(first_names "$work/extra")"
fi

# A few shares of the screens are compared side by side: a lesson has hundreds.
shares=$(nproc)
[ "$shares" -le 4 ] || shares=4
for ((share = 0; share < shares; share++)); do
  awk -v share="$share" -v shares="$shares" 'NR % shares == share' "$work/both" |
    while read -r name; do
      if ! "$same_picture" "$screens/$name" "$captures/$name" >"$work/message$share" 2>&1; then
        echo "$name: $(paste -sd' ' - <"$work/message$share")"
      fi
    done >"$work/different$share" &
done
wait
sort "$work"/different[0-9]* >"$work/different"
if [ -s "$work/different" ]; then
  problem "screens that differ from the native ones ($(wc -l <"$work/different")), native against browser:"
  head -n "$shown" "$work/different" | sed 's/^/  /'
  count=$(wc -l <"$work/different")
  [ "$count" -le "$shown" ] || echo "  ... and $((count - shown)) more"
fi

for report in test.dat reports.dat; do
  if [ ! -f "$lab/$report" ]; then
    problem "the native lesson left no $report in $lab"
  elif [ ! -f "$captures/file/$report" ]; then
    problem "the page posted no $report"
  elif ! cmp "$lab/$report" "$captures/file/$report" >"$work/cmp" 2>&1; then
    where=$(head -n 1 "$work/cmp")
    case "$where" in
      *" differ: "*) where="first at ${where##* differ: }" ;;
      *" EOF on "*) where="the shorter ends after ${where##* after }" ;;
    esac
    problem "$report differs from the native one ($(stat -c %s "$lab/$report") bytes against $(stat -c %s "$captures/file/$report")): $where"
  fi
done

if [ ! -f "$captures/finished" ]; then
  problem "the page posted no exit status"
else
  status=$(head -c 200 "$captures/finished" | tr '\r\n' '  ' | sed 's/^ *//; s/ *$//')
  [ "$status" = 0 ] || problem "the page finished with status '$status', not 0"
fi

if [ "$problems" -gt 0 ]; then
  exit 1
fi
echo "web test: $(wc -l <"$work/both") screens equal, reports equal"
