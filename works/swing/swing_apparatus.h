#pragma once
// The pendulum as a work's experiment: the full motion from rest at the amplitude over half a
// period, the arc measured, and its picture.
#include "experiment/apparatus.h"

namespace swing {

// Reads the set-up's length and amplitude_deg.
const lab::apparatus& swing_apparatus();

} // namespace swing
