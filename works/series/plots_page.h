#pragma once
// The page a work's plots are drawn on: page 1, cleared, shown under the work's bottom menu bar
// copied from page 0, asking for any key; each F5 adds the theory, any other key leaves.
#include <functional>

#include "kit/window_record.h"
#include "platform/raster/screen.h"

namespace lab {

class plots_page {
  public:
    // Saves the strip from bottom_bar's top edge down on page 0 and starts drawing on page 1,
    // cleared, where the plots go next.
    explicit plots_page(const kit::window_record& bottom_bar);
    plots_page(const plots_page&) = delete;
    plots_page& operator=(const plots_page&) = delete;

    // Shows page 1 and waits for keys: each F5 draws the theory over the plots and waits again,
    // any other key (or a press anywhere) shows page 0 again and returns. prompt_window is the
    // work's prompt record, where the box asking for a key stands.
    void show(kit::window_record& prompt_window, const std::function<void()>& draw_theory) const;

  private:
    std::int16_t bar_top_;
    plat::saved_image strip_;
};

} // namespace lab
