#pragma once
// The screen and input kit shared by both programs: the input script, marked-up text, message
// boxes, menus and the input field. Everything is in namespace kit and draws only through plat.
//
// Texts are code page 866: write them as "..."_cp literals. Rows: kit::make_row(text, specials,
// mark). Key scripts: compile readable scripts with lab_key_script() (data/scripts.cmake); tests
// write them inline with tests/support/key_script.h.
#include "kit/input_field.h"
#include "kit/input_script.h"
#include "kit/marked_text.h"
#include "kit/menus.h"
#include "kit/message_box.h"
#include "platform/raster/cp866.h"
