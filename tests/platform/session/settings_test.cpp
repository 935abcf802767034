/*
 * Checks how plat::read_settings turns environment variables into a key source, or refuses them
 * with an exact message. The fixture writes small key files into a directory of its own, and the
 * two tests walk tables of variable sets through read_with, so that one row's variables are gone
 * before the next row is read. Accepted rows compare the resulting settings; refused rows compare
 * the whole message, including the path and line number in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/session/settings.h"
#include "session_support.h"

namespace {

namespace fs = std::filesystem;

struct variable {
    const char* name;
    std::string value;
};

// Sets the variables, reads the settings, and removes the variables again.
std::optional<plat::settings> read_with(const std::vector<variable>& variables,
                                        std::string& message) {
    for (const variable& v : variables)
        setenv(v.name, v.value.c_str(), 1);
    auto s = plat::read_settings(message);
    // The variables are removed, not put back: a value that one of them had before the call is
    // lost. A name that is not in the list keeps its value from outside and can influence the
    // read.
    for (const variable& v : variables)
        unsetenv(v.name);
    return s;
}

class InputSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = session_test::fresh_directory("input_settings");
        std::ofstream(dir / "saved.txt") << "# seed 12\npause 0\nEnter \"ab\"\n";
        std::ofstream(dir / "broken.txt") << "pause 0\n\nEnter Sideways\n";
        // 4294967296 is 2^32, one more than the largest accepted seed.
        std::ofstream(dir / "big_seed.txt") << "pause 0 Enter\n# seed 4294967296\n";
        // There is no space after the # here, so the message quotes 'seed 12x', while the one for
        // big_seed.txt keeps the leading space.
        std::ofstream(dir / "bad_seed.txt") << "pause 0\n#seed 12x\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(InputSettings, KeySourcesAndTheirCombinations) {
    struct row {
        std::vector<variable> variables;
        plat::input_kind input;
        std::string replay, save;
    };
    const std::string saved = path("saved.txt"), out = path("out.txt");
    const row rows[] = {
        {{}, plat::input_kind::script, "", ""},
        {{{"LAB_INPUT", "script"}}, plat::input_kind::script, "", ""},
        {{{"LAB_INPUT", "keyboard"}, {"LAB_SAVE_KEYS", out}}, plat::input_kind::keyboard, "", out},
        {{{"LAB_REPLAY", saved}}, plat::input_kind::replay, saved, ""},
        {{{"LAB_REPLAY", saved}, {"LAB_INPUT", "script"}, {"LAB_SAVE_KEYS", out}},
         plat::input_kind::replay,
         saved,
         out},
    };
    for (const row& r : rows) {
        std::string message;
        auto s = read_with(r.variables, message);
        // This has to be an ASSERT: the lines below dereference s, which is empty after a refusal.
        ASSERT_TRUE(s) << message;
        EXPECT_EQ(s->input, r.input);
        EXPECT_EQ(s->replay_path, r.replay);
        EXPECT_EQ(s->save_keys_path, r.save);
    }
}

TEST_F(InputSettings, BadKeySourcesAreRefusedWithTheirReason) {
    struct row {
        std::vector<variable> variables;
        std::string message;
    };
    const std::string saved = path("saved.txt");
    // The last row spells the replayed file with an extra "." in its path, so comparing the two
    // strings alone would not find that they name the same file.
    const row rows[] = {
        {{{"LAB_INPUT", "mouse"}}, "LAB_INPUT must be script or keyboard, not 'mouse'"},
        {{{"LAB_KEYBOARD", dir.string()}},
         "LAB_KEYBOARD must name a readable key-feed file, not '" + dir.string() + "'"},
        {{{"LAB_REPLAY", path("none.txt")}},
         "LAB_REPLAY: " + path("none.txt") + ": cannot be read"},
        {{{"LAB_REPLAY", dir.string()}}, "LAB_REPLAY: " + dir.string() + ": cannot be read"},
        {{{"LAB_REPLAY", path("broken.txt")}},
         "LAB_REPLAY: " + path("broken.txt") + ":3: unknown key name 'Sideways'"},
        {{{"LAB_REPLAY", path("big_seed.txt")}},
         "LAB_REPLAY: " + path("big_seed.txt") +
             ":2: a seed must be a whole number from 0 to 4294967295: ' seed 4294967296'"},
        {{{"LAB_REPLAY", path("bad_seed.txt")}},
         "LAB_REPLAY: " + path("bad_seed.txt") +
             ":2: a seed must be a whole number from 0 to 4294967295: 'seed 12x'"},
        {{{"LAB_REPLAY", saved}, {"LAB_INPUT", "keyboard"}},
         "LAB_REPLAY gives every key from the saved session: it cannot be used with "
         "LAB_INPUT=keyboard"},
        {{{"LAB_REPLAY", saved}, {"LAB_SAVE_KEYS", (dir / "." / "saved.txt").string()}},
         "LAB_SAVE_KEYS must not name the file that LAB_REPLAY replays: '" +
             (dir / "." / "saved.txt").string() + "'"},
    };
    for (const row& r : rows) {
        std::string message;
        EXPECT_FALSE(read_with(r.variables, message));
        EXPECT_EQ(message, r.message);
    }
}

} // namespace
