/*
 * Builds the axis captions of the graphs at compile time and hands them out by reference, as
 * records that the frame drawing reads by position.
 */
#include "plotter/graph_captions.h"

#include <string_view>

#include "platform/raster/cp866.h"

namespace plotter {

namespace {

constexpr graph_caption_record caption(std::string_view x_symbol, std::string_view x_unit,
                                       std::string_view y_symbol, std::string_view y_unit) {
    // The order matters: draw_frame() takes elements 0 and 1 for the horizontal axis, 2 and 3 for
    // the vertical one.
    return {kit::make_row(x_symbol), kit::make_row(x_unit), kit::make_row(y_symbol),
            kit::make_row(y_unit)};
}

} // namespace

const std::array<graph_caption_record, 2>& measured_captions() {
    // Static storage keeps the records alive after the return, so the reference stays valid.
    static constexpr std::array<graph_caption_record, 2> records = {
        caption("t"_cp, ",с"_cp, "H"_cp, ",м"_cp), caption("t"_cp, ",с"_cp, "L"_cp, ",м"_cp)};
    return records;
}

const graph_caption_record& velocity_caption() {
    static constexpr graph_caption_record record = caption("t"_cp, ",с"_cp, "V"_cp, ",м/с"_cp);
    return record;
}

const std::array<graph_caption_record, 2>& energy_captions() {
    static constexpr std::array<graph_caption_record, 2> records = {
        caption("t"_cp, ",с"_cp, "E"_cp, ",Дж"_cp), caption("L"_cp, ",м"_cp, "E"_cp, ",Дж"_cp)};
    return records;
}

} // namespace plotter
