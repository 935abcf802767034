#pragma once
// The viscous-liquid work's own texts in code page 866, the names in the order of the model's
// liquid and ball tables.
#include <array>
#include <string_view>

#include "platform/raster/cp866.h"

namespace lab {

inline constexpr std::string_view FLUID_TITLE = " ДВИЖЕНИЕ ТЕЛА В ВЯЗКОЙ ЖИДКОСТИ"_cp;
inline constexpr std::string_view FLUID_OBJECT =
    "Объект для эксперимента - шарик в вязкой жидкости"_cp;
inline constexpr std::string_view FLUID_PARAMETER = "радиус шарика r = 0.5 - 3.0 мм"_cp;

inline constexpr std::string_view FLUID_LIQUID_HEADER = "Выберите жидкость"_cp;
inline constexpr std::array<std::string_view, 3> FLUID_LIQUID_NAMES = {
    "глицерин"_cp, "касторовое масло"_cp, "моторное масло"_cp};
inline constexpr std::string_view FLUID_BALL_HEADER = "Выберите материал шарика"_cp;
inline constexpr std::array<std::string_view, 3> FLUID_BALL_NAMES = {"стальной"_cp, "свинцовый"_cp,
                                                                     "стеклянный"_cp};

inline constexpr std::string_view FLUID_RADIUS_ERROR = "Радиус введен неверно"_cp;
inline constexpr std::string_view FLUID_RADIUS_BOX = "Радиус шарика r = %4.2f мм"_cp;

// Markers and their specials as the kit's marked text draws them: η, ρ with a subscript, ³.
inline constexpr std::string_view FLUID_LIQUID_BOX =
    "Жидкость - %s:  #=%4.2f Па·с,  #$=%4.0f кг/м%%"_cp;
inline constexpr std::string_view FLUID_LIQUID_BOX_SPECIALS = "nrж3"_cp;
inline constexpr std::string_view FLUID_BALL_BOX = "Шарик %s:  #$=%5.0f кг/м%%"_cp;
inline constexpr std::string_view FLUID_BALL_BOX_SPECIALS = "rш3"_cp;

inline constexpr std::string_view FLUID_OUTSIDE_STOKES =
    "* - вне области применимости закона Стокса (Re > 1)"_cp;

} // namespace lab
