/*
 * Checks the tables and string building behind the menu: a row index gives a text and a hand-off
 * code, and the code, not the row, selects the program in the command line. That line is the
 * program's path, the working directory and the launcher's directory.
 */
#include <gtest/gtest.h>

#include "launcher/laboratory_works.h"
#include "platform/raster/cp866.h"

namespace {

TEST(LaboratoryWorks, EachRowHasItsCodeAndCommandLine) {
    struct row {
        std::string text;
        std::int16_t code;
        const char* line;
    };
    // Codes do not follow row order: row 1 has code 3, and rows 2 and 3 have codes 1 and 2.
    const row rows[] = {
        {std::string(" СВОБОДНОЕ ПАДЕНИЕ ТЕЛА "_cp), 0, R"(C:\LAB\ramp C:\WORK C:\LAB)"},
        {std::string(" ЗАКОН ГУКА "_cp), 3, R"(C:\LAB\level C:\WORK C:\LAB)"},
        {std::string(" ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp), 1,
         R"(C:\LAB\ramp C:\WORK C:\LAB)"},
        {std::string(" ДВИЖЕНИЕ ТЕЛА ПО ГОРИЗОНТАЛЬНОЙ ПЛОСКОСТИ "_cp), 2,
         R"(C:\LAB\level C:\WORK C:\LAB)"},
        {std::string(" СТОЛКНОВЕНИЕ ШАРОВ"_cp), 4, R"(C:\LAB\impact C:\WORK C:\LAB)"},
        {std::string(" ДВИЖЕНИЕ ТЕЛА В ВЯЗКОЙ ЖИДКОСТИ"_cp), 5, R"(C:\LAB\fluid C:\WORK C:\LAB)"},
        {std::string(" КОЛЕБАНИЯ МАТЕМАТИЧЕСКОГО МАЯТНИКА"_cp), 6,
         R"(C:\LAB\swing C:\WORK C:\LAB)"},
    };
    // Stops the test on a length mismatch, before the loop indexes both tables.
    ASSERT_EQ(std::size(rows), launcher::laboratory_menu_rows().size());
    for (std::int16_t i = 0; i < launcher::work_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(launcher::laboratory_menu_rows()[i].text_view(), rows[i].text);
        EXPECT_EQ(launcher::handoff_code(i), rows[i].code);
        EXPECT_EQ(launcher::command_line("C:\\LAB", rows[i].code, "C:\\WORK"), rows[i].line);
    }
    EXPECT_EQ(launcher::laboratory_menu_header().text_view(),
              "Выберите тип лабораторной работы"_cp.view());
}

TEST(LaboratoryWorks, DirectoriesAtADrivesRootJoinWithOneBackslash) {
    // "C:\" already ends in a backslash, so none is added before "ramp"; the directory arguments
    // keep their case and trailing backslash.
    EXPECT_EQ(launcher::command_line("C:\\", 0, "c:\\"), R"(C:\ramp c:\ C:\)");
    EXPECT_EQ(launcher::command_line("A:\\", 3, "D:\\WORK\\"), R"(A:\level D:\WORK\ A:\)");
}

} // namespace
