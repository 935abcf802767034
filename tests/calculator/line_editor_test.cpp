/*
 * Tests the calculator's line editor by typing keys and comparing the pixels of the line and the
 * message area with a fresh drawing of what they should show. Each row is typed into a new
 * calculator and ended by Esc, which leaves the window up for the comparison. The rows cover the
 * number format, the state after a result, the cursor at both ends, insert and overwrite, and the
 * length limit.
 */
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "platform/raster/cp866.h"

namespace {

using namespace calc_test;

struct editing_case {
    const char* what;
    std::vector<keys> typed; // Esc follows
    std::string expression;  // the line afterwards
    std::string result;      // the value text after it
    std::string message;     // code page 866
};

class LineEditor : public calculator_screen {};

TEST_F(LineEditor, KeysAndWhatTheLineShows) {
    const std::string ones(50, '1');
    // Four decimals are used above 0.001 and below 100000; the sign counts, so -1 takes the
    // exponent form. After Enter the cursor is at the start: Right then 9 turns 2+3 into 29+3,
    // while a character typed at once replaces the line. Insert in that state only begins the
    // correction, and the next 1 is inserted, not written over the 2. Overwriting 12 from its
    // second place with 345 replaces the 2 and appends the rest, giving 1345. At fifty characters
    // even overwriting is refused.
    const editing_case cases[] = {
        {"a value in four decimals", {"2+3", enter}, "2+3", "=    5.0000", ""},
        {"not above 0.001: exponent form", {"2-3", enter}, "2-3", "= -1.00e+00", ""},
        {"100000 in exponent form", {"100000", enter}, "100000", "=  1.00e+05", ""},
        {"0.001 lies just above the bound", {"0.001", enter}, "0.001", "=    0.0010", ""},
        {"zero in exponent form", {"2*sin(0)", enter}, "2*sin(0)", "=  0.00e+00", ""},
        {"an error keeps the text",
         {"2+*3", enter},
         "2+*3",
         "",
         std::string("ошибка ввода неверный порядок операторов"_cp.view())},
        {"division by zero is no number",
         {"1/0", enter},
         "1/0",
         "",
         std::string("деление на ноль"_cp.view())},
        {"overflow is no number",
         {"1e14^3", enter},
         "1e14^3",
         "",
         std::string("переполнение"_cp.view())},
        {"a character after a result starts anew", {"2+3", enter, "7"}, "7", "", ""},
        {"and clears the message", {"2+*3", enter, "7"}, "7", "", ""},
        {"Insert after a result inserts at the start", {"2+3", enter, insert, "1"}, "12+3", "", ""},
        {"Right after a result corrects the expression",
         {"2+3", enter, right, "9", enter},
         "29+3",
         "=   32.0000",
         ""},
        {"Delete after a result", {"2+3", enter, del, enter}, "+3", "=    3.0000", ""},
        {"an earlier message goes at the next Enter",
         {"2+*3", enter, right, right, del, enter},
         "2+3",
         "=    5.0000",
         ""},
        {"insert in the middle", {"13", left, "2"}, "123", "", ""},
        {"overwrite in the middle", {"123", left, left, insert, "9"}, "193", "", ""},
        {"overwrite past the end grows the line", {"12", left, insert, "345"}, "1345", "", ""},
        {"Left stops at the start", {"1", left, left, left, "2"}, "21", "", ""},
        {"Right stops at the end", {"12", left, right, right, right, "3"}, "123", "", ""},
        {"Backspace at the end", {"12", backspace, "5"}, "15", "", ""},
        {"Backspace in the middle", {"123", left, backspace}, "13", "", ""},
        {"Backspace at the start does nothing", {"12", left, left, backspace}, "12", "", ""},
        {"Delete in the middle", {"123", left, left, del}, "13", "", ""},
        {"Delete at the end does nothing", {"123", del}, "123", "", ""},
        {"Enter on an empty line does nothing", {enter}, "", "", ""},
        {"fifty characters at most", {ones, "2222"}, ones, "", ""},
        {"also in overwrite mode", {ones, left, insert, "2"}, ones, "", ""},
        {"keys without a use are dropped", {"2", 0x3B00, 0x0009, 0x2C9F, " ", "+3"}, "2+3", "", ""},
    };
    for (const editing_case& c : cases) {
        SCOPED_TRACE(c.what);
        draw_background();
        // A new calculator for each row keeps text, cursor and insert mode from passing into the
        // next one.
        calc::calculator fresh({cx, cy});
        std::vector<keys> all = c.typed;
        // Without this Esc the editor would go on reading, and the spent feed would stop the whole
        // test program.
        all.push_back(esc);
        feed(all);
        calc::open_calculator(fresh);
        EXPECT_TRUE(line_shows(c.expression, c.result));
        // Both checks cover their full area, so an empty result or message also proves that
        // nothing older is left on the screen.
        EXPECT_TRUE(message_shows(c.message));
    }
}

} // namespace
