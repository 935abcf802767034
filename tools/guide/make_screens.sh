#!/usr/bin/env bash
# Makes the guide's pictures from scripted sessions: bash tools/guide/make_screens.sh BUILD OUT_DIR
# The sessions are the default lesson (data/keys*.txt) and every folder of tools/guide/sessions/,
# whose keys*.txt replace the lesson's scripts of that name and whose feed.txt, when there, is typed
# into the calculator (LAB_KEYBOARD). Each plays headless on the virtual clock with the lesson's
# seed in a fresh copy of the build's lab directory; the pictures named below are copied to
# OUT_DIR as NAME.png. The guide shows what the lab shows, so a changed screen changes a picture.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: make_screens.sh BUILD OUT_DIR}" && pwd)
out=${2:?usage: make_screens.sh BUILD OUT_DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The pictures: name, session, screenshot (the screen before that key of the session).
pictures=(
  start_directory      lesson     00001-launcher
  directory_question   lesson     00002-launcher
  works_menu           lesson     00003-launcher
  new_directory        directory  00010-launcher
  free_fall_intro      lesson     00004-ramp
  workbench_bar        lesson     00005-ramp
  experiment_start     lesson     00006-ramp
  experiment_done      lesson     00007-ramp
  processing_bar       lesson     00009-ramp
  law_menu             lesson     00011-ramp
  fit_quadratic        lesson     00014-ramp
  value_entry          lesson     00022-ramp
  value_question       lesson     00028-ramp
  calculator           calculator 00017-ramp
  interval_first       lesson     00034-ramp
  interval_second      lesson     00035-ramp
  velocities           lesson     00048-ramp
  rejection            lesson     00057-ramp
  velocity_fit         lesson     00064-ramp
  energy               lesson     00098-ramp
  results_table        lesson     00135-ramp
  delete_row           delete_row 00036-ramp
  leave_question       lesson     00139-ramp
  plane_work_menu      lesson     00506-ramp
  plane_body_menu      lesson     00508-ramp
  plane_angle          lesson     00512-ramp
  plane_theory         lesson     00517-ramp
  plane_table          lesson     00571-ramp
  rolling_plot         lesson     00700-ramp
  friction_work        lesson     00825-ramp
  sliding_table        lesson     00841-ramp
  sliding_plot         lesson     00844-ramp
  level_intro          horizontal_plane 00007-level
  level_surfaces       horizontal_plane 00008-level
  level_speed          horizontal_plane 00015-level
  level_experiment     horizontal_plane 00019-level
  level_fit            horizontal_plane 00026-level
  level_velocity_fit   horizontal_plane 00070-level
  level_energy         horizontal_plane 00115-level
  level_table          horizontal_plane 00366-level
  level_plot           horizontal_plane 00369-level
  impact_intro         lesson     01222-impact
  impact_material      lesson     01223-impact
  impact_mass          lesson     01228-impact
  impact_measured      lesson     01232-impact
  impact_phase_menu    lesson     01236-impact
  impact_fit_after     lesson     01254-impact
  impact_table         lesson     01427-impact
  impact_plot          lesson     01430-impact
  impact_plasticine_plot lesson   01642-impact
  fluid_intro          lesson     01652-fluid
  fluid_liquid_menu    lesson     01653-fluid
  fluid_ball_menu      lesson     01654-fluid
  fluid_radius         lesson     01655-fluid
  fluid_run            lesson     01662-fluid
  fluid_fit            lesson     01668-fluid
  fluid_entry          lesson     01682-fluid
  fluid_velocity       lesson     01712-fluid
  fluid_drag           lesson     01753-fluid
  fluid_results        lesson     02001-fluid
  fluid_table          lesson     02006-fluid
  fluid_plots          lesson     02008-fluid
  fluid_oil_table      lesson     02132-fluid
  fluid_oil_plots      lesson     02134-fluid
  swing_intro          lesson     02142-swing
  swing_amplitude      lesson     02143-swing
  swing_length         lesson     02149-swing
  swing_experiment     lesson     02152-swing
  swing_law_menu       lesson     02160-swing
  swing_harmonic       lesson     02161-swing
  swing_energy         lesson     02203-swing
  swing_table          lesson     02706-swing
  swing_plots          lesson     02710-swing
)

# play NAME [SCRIPT_DIR]: one session, its screenshots in $work/NAME/screens.
play() {
  local name=$1 scripts=${2:-} dir="$work/$1"
  mkdir -p "$dir"
  cp -r "$build/lab" "$dir/lab"
  local feed=()
  if [ -n "$scripts" ]; then
    for text in "$scripts"/keys*.txt; do
      "$build/lab/keyscript" compile "$text" "$dir/lab/$(basename "${text%.txt}").dat" >/dev/null
    done
    if [ -f "$scripts/feed.txt" ]; then
      # A key feed is an input script without its pause word.
      { echo "pause 0"; cat "$scripts/feed.txt"; } >"$dir/feed.txt"
      "$build/lab/keyscript" compile "$dir/feed.txt" "$dir/feed.dat" >/dev/null
      tail -c +3 "$dir/feed.dat" >"$dir/feed.keys"
      feed=(LAB_KEYBOARD="$dir/feed.keys")
    fi
  fi
  # A session of the guide may end where its script ends (status 2): its screens are made.
  (cd "$dir/lab" && env -u LAB_RECORD -u LAB_EXPORT -u LAB_SAVE_KEYS -u LAB_REPLAY -u LAB_INPUT \
    LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SEED=4711 LAB_SCREENSHOTS="$dir/screens" \
    "${feed[@]}" ./launcher >"$dir/stdout.txt" 2>"$dir/stderr.txt") || true
}

play lesson
for scripts in "$here"/sessions/*/; do
  play "$(basename "$scripts")" "${scripts%/}"
done

status=0
for ((i = 0; i < ${#pictures[@]}; i += 3)); do
  name=${pictures[i]} session=${pictures[i + 1]} shot=${pictures[i + 2]}
  if [ -f "$work/$session/screens/$shot.png" ]; then
    cp "$work/$session/screens/$shot.png" "$out/$name.png"
  else
    echo "make_screens: the session $session left no screen $shot for $name.png" >&2
    status=1
  fi
done
exit "$status"
