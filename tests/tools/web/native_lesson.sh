# shellcheck shell=bash
# native_lesson BUILD_DIR OUT: plays the default lesson headless on the virtual clock, as the
# browser test does, in OUT/lab (a copy of the build's lab directory, where the reports stay),
# with its screenshots in OUT/screens.
native_lesson() {
  mkdir -p "$2"
  cp -r "$1/lab" "$2/lab"
  (cd "$2/lab" && LAB_SEED=4711 LAB_VIDEO=headless LAB_CLOCK=virtual \
    LAB_SCREENSHOTS="$2/screens" ./launcher >"$2/stdout.txt" 2>"$2/stderr.txt")
}
