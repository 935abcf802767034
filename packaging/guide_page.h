#pragma once
// `mechlab --guide`: the guide for the student and the teacher, installed as HTML pages beside the
// lab, shown in the desktop's browser.

namespace mechlab {

// True when the command line asks for the guide (`--guide` before any `--`).
bool asks_for_guide(int argc, char** argv);

// Says where the guide's first page is and, with a display, opens it with xdg-open (it returns
// only when that cannot be started). The exit status for the command: 0, or 1 when the guide is
// not installed.
int open_guide();

} // namespace mechlab
