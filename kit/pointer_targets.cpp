/*
 * Translates pointer actions into key words, so that a loop reading keys can treat a press or the
 * wheel like typing.
 */
#include "kit/pointer_targets.h"

#include "kit/keys.h"

namespace kit {

// At most one of the two loops runs: from 1 to 3 gives two forth keys, from 3 to 1 two back keys,
// and equal positions give no move.
std::vector<std::uint16_t> moves_to(int from, int to, std::int16_t back, std::int16_t forth,
                                    bool enter) {
    std::vector<std::uint16_t> out;
    for (int i = from; i < to; ++i)
        out.push_back(key_word(forth, 0));
    for (int i = from; i > to; --i)
        out.push_back(key_word(back, 0));
    if (enter) out.push_back(key_word(keys::enter, keys::enter_character));
    return out;
}

std::vector<std::uint16_t> common_pointer_keys(const pointer_action& action, bool pages) {
    switch (action.kind) {
    case pointer_kind::right_press:
        return {key_word(keys::esc, keys::esc_character)};
    case pointer_kind::wheel_up:
        return {key_word(pages ? keys::page_up : keys::up, 0)};
    case pointer_kind::wheel_down:
        return {key_word(pages ? keys::page_down : keys::down, 0)};
    case pointer_kind::press:
        break;
    }
    return {};
}

// Where areas overlap, the lowest index wins.
int area_at(std::span<const pointer_area> areas, int x, int y) {
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i].contains(x, y)) return int(i);
    return -1;
}

} // namespace kit
