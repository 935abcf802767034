#pragma once
// The legend under a work's plots that names two kinds of points, each phrase after the marker of
// its points.
#include <array>
#include <cstdint>

#include "kit/marked_text.h"
#include "platform/raster/cp866.h"
#include "works/error_bars.h"

namespace lab {

struct plot_legend {
    kit::marked_text row;          // both phrases, each after the blanks its marker stands in
    kit::marked_text first_phrase; // the row up to the blanks before the second phrase
    std::array<std::int16_t, 2> colours;
    // The second marker's centre from the first phrase's box's right edge with its margin.
    std::int16_t second_marker_shift;
};

// The points of the displacement's and of the velocity's processing.
inline constexpr plot_legend PROCESSING_LEGEND{
    kit::make_row("   обработка перемещения    обработка скорости"_cp),
    kit::make_row("   обработка перемещения"_cp),
    {DISPLACEMENT_COLOUR, VELOCITY_COLOUR},
    -2};

// Centred across left .. right under the panels; where that would reach past an edge of the
// screen, and the legend would not be drawn at all, it stands at that edge instead.
void draw_plot_legend(const plot_legend& legend, std::int16_t left, std::int16_t right);

} // namespace lab
