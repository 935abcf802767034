#pragma once
// The messages of the processing menus when a step has nothing to work on; each waits for a key.
#include "workbench/steps/steps_level.h"

namespace processing {

// A value entry asked for before any fit.
void show_no_fit_message();
// "Анализ" before any interval was chosen.
void show_no_points_to_analyse();
// "Аппроксимация" of the lower graph with no active point on it.
void show_no_points_to_fit();

} // namespace processing
