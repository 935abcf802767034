/*
 * Checks a working directory by trying to change into it, and offers to create it when that fails.
 * The name is lower-cased first, so the boxes laid out next show it in that form. A guard object
 * then notes the current drive and directory, and its destructor goes back to them on every return
 * path.
 */
#include "launcher/directory_check.h"

#include "kit/message_box.h"
#include "launcher/path_shown.h"
#include "launcher/question_beside_choice.h"
#include "platform/dos/drives.h"
#include "platform/raster/cp866.h"

namespace launcher {

namespace {

// Where the program stood before the check, put back whatever the check does.
class place_kept {
  public:
    place_kept() : drive_(plat::current_drive()) {
        plat::current_directory(drive_, directory_, 60);
    }
    // Not copyable, since each copy's destructor would change the drive and directory again.
    place_kept(const place_kept&) = delete;
    place_kept& operator=(const place_kept&) = delete;
    ~place_kept() {
        plat::change_drive(drive_);
        if (!directory_.empty()) plat::change_directory(directory_);
    }

  private:
    int drive_;
    std::string directory_;
};

} // namespace

void lower_case_directory(std::string& directory) {
    for (char& c : directory)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

missing_directory_boxes lay_out_missing_directory(std::string_view directory) {
    missing_directory_boxes boxes{};
    // Tries ever shorter starts of the name until the question box fits. For a 10-character name,
    // lengths 30 to 10 give the same text, as substr stops at the end. If nothing fits, the
    // 2-character start is kept.
    for (std::size_t length = 30; length >= 2; --length) {
        std::string_view shown = directory.substr(0, length);
        boxes.question = kit::make_plain_row(std::string("Нет директории с именем  "_cp.view())
                                                 .append(shown)
                                                 .append("  Создать?"_cp.view()));
        boxes.error = kit::make_plain_row(
            std::string("Нет возможности создать директорию   "_cp.view()).append(shown));
        // Built anew on each pass, because the layout call writes x1 and x2, and the next length
        // must start from the centring values.
        boxes.window = kit::window_record{.x2 = 639,
                                          .centre_x = 1,
                                          .area_right = 639,
                                          .centre_y = 1,
                                          .area_top = 100,
                                          .area_bottom = 350,
                                          .margin = 6,
                                          .gap = 4};
        kit::message_box({&boxes.question, 1}, 1, kit::box_mode::layout, directory_box_colours,
                         boxes.window);
        if (boxes.window.x1 >= 32 && boxes.window.x2 < 610) break;
    }
    // Centring is switched off so that the shifted x1 stands. A box that passed the test has x1 of
    // at least 32, so it ends at 2 or more.
    boxes.window.centre_x = 0;
    boxes.window.x1 = static_cast<std::int16_t>(boxes.window.x1 - 30);
    return boxes;
}

std::int16_t check_working_directory(std::string& directory) {
    lower_case_directory(directory);
    missing_directory_boxes boxes = lay_out_missing_directory(directory);
    place_kept place;

    bool drive_valid = true;
    // For "c:\work" the letter becomes C and the drive number 3. A name without a colon in second
    // place is tried on the current drive.
    if (directory.size() >= 2 && directory[1] == ':') {
        char letter = directory[0];
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        drive_valid = letter >= 'A' && letter <= 'Z' && plat::change_drive(letter - 'A' + 1);
    }
    if (drive_valid && plat::change_directory(directory)) return 0;

    // No and Esc both count as a refusal. The question also comes up for a drive that cannot be
    // selected; a yes then skips make_directory and leads to the error box.
    if (ask_beside_choice(boxes.question, boxes.window, directory_box_colours, 0) != 0) return 1;
    if (drive_valid && plat::make_directory(directory)) return 0;
    kit::message_box({&boxes.error, 1}, 1, kit::box_mode::wait, directory_box_colours,
                     boxes.window);
    return 1;
}

} // namespace launcher
