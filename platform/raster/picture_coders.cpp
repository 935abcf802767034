#include "platform/raster/detail/picture_coders.h"

#include "platform/session/detail/lab_module.h"

namespace plat::detail {

const picture_coders* pictures(std::string& error) {
    // Opened once, by whichever thread asks first (a screenshot's worker, most often).
    static std::string failure;
    static const picture_coders* const coders = [] {
        auto* entry = reinterpret_cast<picture_coders_function*>(
            lab_module_entry("lab_pictures.so", picture_coders_entry, failure));
        return entry ? entry() : nullptr;
    }();
    if (!coders) error = failure;
    return coders;
}

const picture_coders* pictures() {
    std::string ignored;
    return pictures(ignored);
}

} // namespace plat::detail
