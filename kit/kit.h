#pragma once
// The screen and input kit shared by both programs: the input script, marked-up text, message
// boxes, readouts, point marks, menus and the input field. Everything is in namespace kit and
// draws only through plat. The kit keeps no state of its own beyond the input script, the stop
// actions and the calculator hook: what a box, menu or cursor keeps between calls (a saved
// background, a layout) is an object of its caller.
//
// Texts are code page 866: write them as "..."_cp literals. Rows: kit::make_row(text, specials,
// mark). Windows: kit::window_record::centred(...) and its siblings, or designated initialisers.
// Key scripts: compile readable scripts with lab_key_script() (data/scripts.cmake); tests write
// them inline with tests/support/key_script.h.
#include "kit/any_key_press.h"
#include "kit/ask_beside.h"
#include "kit/calculator_hook.h"
#include "kit/input_field.h"
#include "kit/input_script.h"
#include "kit/line_editor.h"
#include "kit/list_menu.h"
#include "kit/marked_text.h"
#include "kit/menu_bar.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "kit/point_marks.h"
#include "kit/value_readout.h"
#include "kit/window_record.h"
#include "kit/world_to_screen.h"
#include "kit/yes_no_choice.h"
#include "platform/raster/cp866.h"
