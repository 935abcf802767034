#pragma once
// The bottom menu bar a work's course comes back to after each experiment: a new experiment
// first, the work's own items after it, then the plots of the series and the way out.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "kit/window_record.h"
#include "platform/raster/cp866.h"

namespace lab {

// The bar's labels and hints, item by item; the last two items are the plots and the exit.
struct course_menu {
    std::span<const std::string_view> labels;
    std::span<const std::string_view> hints;
};

// The labels of a bar with no items of the work's own.
inline constexpr std::array<std::string_view, 3> SERIES_LABELS = {
    "Новый эксперимент"_cp, "Зависимость"_cp, "ВыХод<Esc>"_cp};

inline constexpr std::int16_t NEW_EXPERIMENT = 0;

// The item the bar opens on and where it stands; owned by the work for the whole of its run.
class course_bar {
  public:
    // The next run opens on the new experiment.
    void restart() { choice_ = NEW_EXPERIMENT; }

    // Lays the bar out on the last row and runs it until the student chooses an item before the
    // plots, which is returned, or leaves: the exit leaves at once while has_series is false and
    // after "Вы действительно закончили выполнение работы?" is answered yes otherwise. The plots'
    // item calls plot while has_series holds and says there is nothing to plot when not; either
    // way the bar runs again.
    std::optional<std::int16_t> run(const course_menu& menu, bool has_series,
                                    const std::function<void()>& plot);

    // Where the bar stood last; the plots end above its top edge.
    const kit::window_record& window() const { return window_; }

  private:
    std::int16_t choice_ = NEW_EXPERIMENT;
    kit::window_record window_;
};

} // namespace lab
