#pragma once
// What the works of a sliding block show of its friction: the friction coefficient's mean and
// error, on the screen and in the report, the column of the friction force and the entry that
// fills it from the energy lost over the path.
#include "platform/raster/cp866.h"
#include "workbench/records/result_column.h"
#include "workbench/records/work_description.h"

namespace lab {

inline constexpr processing::cell_format MU_MEAN = {"##$$ = %9.2e"_cp.c_str(), "muср2"_cp};
inline constexpr processing::cell_format MU_ERROR = {"###$ = %9.2e"_cp.c_str(), "Dmu 2"};
// The friction coefficient stands behind "m" in the report's mean and error: their fixed layout,
// kept although the screen names it mu.
inline constexpr const char* MU_REPORT_MEAN = "          mср = %9.2e       "_cp.c_str();
inline constexpr const char* MU_REPORT_ERROR =
    "     deltam = %9.2e                     "_cp.c_str();

inline constexpr processing::result_column FRICTION_FORCE_COLUMN = {
    processing::results_table::friction,
    processing::result_field::first,
    false,
    kit::make_row(" Сила трения          "_cp),
    {"F$$ = %9.2e Н%%"_cp.c_str(), ""},
    {"F$$ = %9.2e Н"_cp.c_str(), "ср2"_cp},
    {"#F$ = %9.2e Н"_cp.c_str(), "D 2"},
    {"            F=%9.2e   Н          "_cp.c_str(), "          Fср = %9.2e Н     "_cp.c_str(),
     "     deltaF = %9.2e Н                  "_cp.c_str()}};

inline constexpr processing::value_entry_item FRICTION_FORCE_ENTRY = {
    .hint = "Ввести в буфер памяти значение силы трения"_cp,
    .offset = 20,
    .kind = processing::entry_kind::friction_force,
    .table = processing::results_table::friction};

} // namespace lab
