#pragma once
// The screens a recording (LAB_RECORD's GIF) leaves, frame after frame, as palette indices: what
// no screenshot taken before a key can show, a screen held a moment by the clock.
#include <gif_lib.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <vector>

#include "support/screen_check.h"

namespace screen_check {

inline std::vector<picture> recorded_screens(const std::filesystem::path& path) {
    std::vector<picture> screens;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return screens;
    if (DGifSlurp(gif) == GIF_OK) {
        picture screen;
        screen.width = gif->SWidth;
        screen.height = gif->SHeight;
        screen.pixels.assign(std::size_t(gif->SWidth) * gif->SHeight, 0);
        for (int i = 0; i < gif->ImageCount; ++i) {
            const GifImageDesc& d = gif->SavedImages[i].ImageDesc;
            for (int y = 0; y < d.Height; ++y)
                std::memcpy(&screen.pixels[std::size_t(d.Top + y) * gif->SWidth + d.Left],
                            gif->SavedImages[i].RasterBits + std::size_t(y) * d.Width,
                            std::size_t(d.Width));
            screens.push_back(screen);
        }
    }
    DGifCloseFile(gif, &error);
    return screens;
}

} // namespace screen_check
