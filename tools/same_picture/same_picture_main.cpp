// same_picture A.png B.png: exit status 0 when both files decode to the same size and the same
// palette colour at every pixel, whatever bytes their compression chose; 1 when they differ (the
// first differing pixel is told), 2 when one cannot be read as a picture of the 16 colours.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/raster/capture.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: same_picture A.png B.png\n");
        return 2;
    }
    std::vector<std::uint8_t> pixels[2];
    int width[2] = {}, height[2] = {};
    for (int i = 0; i < 2; ++i)
        if (!plat::read_png(argv[1 + i], pixels[i], width[i], height[i])) {
            std::fprintf(stderr, "same_picture: cannot read %s as a picture\n", argv[1 + i]);
            return 2;
        }
    if (width[0] != width[1] || height[0] != height[1]) {
        std::printf("size %dx%d against %dx%d\n", width[0], height[0], width[1], height[1]);
        return 1;
    }
    for (std::size_t i = 0; i < pixels[0].size(); ++i)
        if (pixels[0][i] != pixels[1][i]) {
            std::printf("pixel (%d, %d): colour %d against %d\n", int(i % width[0]),
                        int(i / width[0]), pixels[0][i], pixels[1][i]);
            return 1;
        }
    return 0;
}
