/*
 * A display backend that shows nothing and reports no events, so that a session can run without a
 * window. The only work it does is to sleep in ppoll on the caller's descriptors until one is
 * ready, the deadline passes or a signal arrives.
 */
#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/monotonic_time.h"

namespace plat::detail {

namespace {

class headless_backend final : public display_backend {
  public:
    bool has_window() const override { return false; }
    void show(const page_pixels&) override {}
    bool take_events(std::vector<std::uint16_t>&) override { return false; }
    void wait(std::span<pollfd> also, std::int64_t deadline_ns) override {
        timespec left{};
        ppoll(also.data(), also.size(), time_left(deadline_ns, left), nullptr);
    }
    void set_title(std::string_view) override {}
    bool ring_bell() override { return false; }
    bool read_back(std::vector<std::uint32_t>&, int&, int&) override { return false; }
};

} // namespace

std::unique_ptr<display_backend> make_headless_backend() {
    return std::make_unique<headless_backend>();
}

} // namespace plat::detail
