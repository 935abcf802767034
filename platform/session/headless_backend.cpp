#include "platform/session/detail/display_backend.h"

namespace plat::detail {

namespace {

class headless_backend final : public display_backend {
  public:
    bool has_window() const override { return false; }
    void show(const page_pixels&) override {}
    bool take_events(std::vector<std::uint16_t>&) override { return false; }
    void set_title(std::string_view) override {}
    bool read_back(std::vector<std::uint32_t>&, int&, int&) override { return false; }
};

} // namespace

std::unique_ptr<display_backend> make_headless_backend() {
    return std::make_unique<headless_backend>();
}

} // namespace plat::detail
