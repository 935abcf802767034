/*
 * Supplies the energy formulas for motion on the level, where the total equals the kinetic energy.
 */
#include "works/level_energy.h"

#include "platform/raster/cp866.h"

namespace lab {

namespace {

float kinetic(const lab_setup& setup, float v, float) {
    return 0.5f * setup.body_mass * v * v;
}

float potential(const lab_setup&, const experiment&, float) {
    return 0;
}

// Must stay equal to kinetic() plus potential(): 2 kg at 3 m/s gives 9 J in both.
float range_total(const lab_setup& setup, const experiment&, float v, float, float) {
    return 0.5f * setup.body_mass * v * v;
}

const kit::marked_text& kinetic_legend(const lab_setup&) {
    static constexpr kit::marked_text row =
        kit::make_row("    кинетическая энергия K=mV$$%/2"_cp, "ср2"_cp);
    return row;
}

} // namespace

processing::energy_formulas level_energy() {
    return {kinetic, potential, range_total, kinetic_legend};
}

} // namespace lab
