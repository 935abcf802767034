#pragma once
// The two windows a fit shows: the formula of the chosen law with what it says of the motion, and
// the values of its coefficients under it. Both stand in the margin right of the experiment
// panel, from its top down, each keeping the screen under it until it is removed.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "plotter/panel_frame.h"
#include "workbench/records/fit_display.h"
#include "workbench/records/fit_kind.h"
#include "workbench/records/law_wording.h"
#include "workbench/records/mms.h"
#include "workbench/steps/law_texts.h"

namespace processing {

// Lays the two windows out for the widest law, without drawing: where a processing menu may
// place what goes under the coefficient window before any fit.
void lay_out_fit_windows(fit_windows& windows, const plotter::panel_frame& experiment_panel);

// Shows the law with its coefficients, first taking away the windows of an earlier fit that are
// still shown.
void show_fit_windows(fit_windows& windows, const plotter::panel_frame& experiment_panel,
                      const law_record& law, const law_coefficients& coefficients);

// Takes the windows away, the screen under them put back; a window not shown is left alone.
void remove_fit_windows(fit_windows& windows);

} // namespace processing
