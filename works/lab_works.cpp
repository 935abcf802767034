/*
 * Holds the table of laboratory works and looks one up by its code.
 */
#include "works/lab_works.h"

#include <array>

#include "works/free_fall/free_fall.h"
#include "works/inclined_plane.h"

namespace lab {

namespace {

constexpr std::array works = {
    registered_work{0, "keys1.dat", "Свободное падение тела", run_free_fall},
    registered_work{1, "keys2.dat", "Движение тела по наклонной плоскости", run_inclined_plane},
};

} // namespace

// An unknown code gives null; otherwise the pointer stays valid for the whole run.
const registered_work* work_of_code(std::int16_t code) {
    for (const registered_work& w : works)
        if (w.code == code) return &w;
    return nullptr;
}

} // namespace lab
