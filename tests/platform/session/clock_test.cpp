/*
 * The two clocks a session can run on, and the reading of settings from the environment, are
 * tested here. The clock tests put a clock kind into a settings object and hand it to
 * fresh_machine before the first clock_ms call. The settings test instead goes through LAB_
 * variables and read_settings, which gives either settings or nothing and a message.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/session/clock.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/settings.h"

TEST(Clock, VirtualClockAdvancesOnlyByWaits) {
    plat::settings s;
    s.clock = plat::clock_kind::virtual_clock;
    plat::detail::fresh_machine(s);
    std::int32_t start = plat::clock_ms();
    EXPECT_EQ(plat::clock_ms(), start);
    plat::wait_until_ms(start + 500);
    EXPECT_EQ(plat::clock_ms(), start + 500);
    plat::wait_until_ms(start + 100); // a deadline already passed returns at once
    EXPECT_EQ(plat::clock_ms(), start + 500);
}

TEST(Clock, RealClockSleepsToTheDeadline) {
    plat::settings s;
    s.clock = plat::clock_kind::real;
    plat::detail::fresh_machine(s);
    std::int32_t start = plat::clock_ms();
    plat::wait_until_ms(start + 30);
    // A sleep may overrun its deadline, so only the lower bound is checked: from a start of 1000,
    // both 1030 and 1042 pass.
    EXPECT_GE(plat::clock_ms(), start + 30);
}

TEST(Settings, BadValuesAreRefused) {
    struct {
        const char* name;
        const char* value;
    } cases[] = {{"LAB_VIDEO", "tv"},
                 {"LAB_CLOCK", "fast"},
                 {"LAB_SEED", "12x"},
                 {"LAB_SEED", "-1"},
                 {"LAB_SEED", "99999999999"},
                 {"LAB_RENDERER", "gpu"},
                 {"LAB_KEYBOARD", "/nonexistent/feed.dat"}};
    for (const auto& c : cases) {
        // One bad variable is set at a time and unset before the next, so the name looked for in
        // the message belongs to the value just refused.
        setenv(c.name, c.value, 1);
        std::string message;
        EXPECT_FALSE(plat::read_settings(message).has_value()) << c.name << "=" << c.value;
        EXPECT_NE(message.find(c.name), std::string::npos) << message;
        unsetenv(c.name);
    }
    setenv("LAB_SEED", "7", 1);
    std::string message;
    auto s = plat::read_settings(message);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->seed, 7u);
    unsetenv("LAB_SEED");
}
