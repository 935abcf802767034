#pragma once
// What every processing menu sets up when it starts and takes down when it leaves: the law legend
// emptied, the formula and coefficient windows laid out for the fits, the data area of its graph
// saved (putting it back erases the fitted curves), and its menu bar with a hint line where the
// workbench's bar stands.
#include "workbench/workbench_level.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "kit/menu_bar.h"
#include "kit/window_record.h"
#include "platform/raster/screen.h"
#include "plotter/graph_state.h"
#include "workbench/records/processing_state.h"
#include "workbench/records/screen_layout.h"

namespace processing {

// A rectangle of the screen, its edges included.
struct screen_area {
    std::int16_t x0 = 0;
    std::int16_t y0 = 0;
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
};

// The items of a menu bar, one hint per item, and the item Esc chooses. The texts must outlive the
// menu (keep them in static constexpr arrays).
struct menu_texts {
    std::span<const std::string_view> labels;
    std::span<const std::string_view> hints;
    std::int16_t exit_item = 0;
};

class menu_start {
  public:
    // The common start: the legend's state emptied (what it shows stays), the fit windows laid out
    // in processing.fit for the widest law beside the graph's experiment panel, the data area
    // saved and the bar drawn where the screen's workbench bar stands.
    menu_start(processing_state& processing, const plotter::graph_state& graph,
               const screen_layout& screen, menu_texts texts, screen_area data_area);
    menu_start(const menu_start&) = delete;
    menu_start& operator=(const menu_start&) = delete;

    // Lets the student choose on the bar, starting on the item chosen last; Esc gives the exit
    // item.
    std::int16_t choose();

    // Puts the saved data area back, which erases the fitted curves.
    void restore_data_area();
    // Saves the data area as it stands now, with the points drawn since.
    void save_data_area();
    // The same for a data area that moved since (a graph laid out anew).
    void save_data_area(screen_area data_area);

    // Leaving: the bar and its hint line erased, the fit windows removed, the data area put back
    // and let go; when a fit was made the legend is emptied and erased. A menu with windows of its
    // own removes them too.
    void leave(bool fit_made);

  private:
    processing_state& processing_;
    menu_texts texts_;
    screen_area area_;
    kit::window_record bar_window_;
    kit::menu_bar_state bar_state_{true};
    // The bar's two lines across the whole screen: a hint is centred on the bar but may be wider
    // than it, and the bar puts back only its own width when it is removed.
    plat::saved_image under_bar_;
    // The hint line as it was before the bar was drawn: a choice leaves its hint shown, and the
    // bar, highlighting again, would keep that hint as the screen under the next one.
    plat::saved_image under_hint_;
    std::int16_t hint_top_ = 0;
    bool chosen_before_ = false;
    plat::saved_image data_image_;
    std::int16_t selection_ = 0;
};

} // namespace processing
