#pragma once
// The words of the screen block that the programs of a session read and write at the same time
// (in separate processes natively). The compiler's atomic built-ins, which every library has, in
// place of std::atomic_ref, which not every C++ library of ours does.
#include "platform/private_room.h"
#include <cstdint>

namespace plat::detail {

inline std::uint32_t load_shared(const std::uint32_t& word) {
    return __atomic_load_n(&word, __ATOMIC_ACQUIRE);
}

inline void store_shared(std::uint32_t& word, std::uint32_t value) {
    __atomic_store_n(&word, value, __ATOMIC_RELEASE);
}

inline void add_shared(std::uint32_t& word, std::uint32_t value) {
    __atomic_fetch_add(&word, value, __ATOMIC_ACQ_REL);
}

} // namespace plat::detail
