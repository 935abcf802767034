#pragma once
// What the workbench knows of Hooke's law: the extension of the springs measured against the
// force of the weights put on them.
#include "workbench/records/work_description.h"

namespace lab::hooke {

const processing::work_description& hooke_description();

} // namespace lab::hooke
