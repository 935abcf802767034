#include <array>
#include <cmath>

#include "kit/marked_text.h"
#include "platform/raster/screen.h"

namespace kit {

namespace {

struct model_point {
    float x;
    float y;
};

} // namespace

// The arrow is a notched polygon modelled for length 1000 along +x, turned by the angle within
// its quadrant and scaled, vertically by 0.7 for the screen's pixel aspect.
void draw_arrow(std::int16_t x, std::int16_t y, std::int16_t length, std::int16_t angle) {
    int quadrant = 0;
    float reduced = angle;
    if (angle > 90 && angle < 180) {
        quadrant = 1;
        reduced = float(angle - 90);
    } else if (angle >= 180 && angle <= 270) {
        quadrant = 2;
        reduced = float(angle - 180);
    } else if (angle > 270 && angle <= 360) {
        quadrant = 3;
        reduced = float(angle - 270);
    }
    constexpr float pi = 3.14159265f;
    const float c = std::cos(reduced * pi / 180.0f);
    const float s = std::sin(reduced * pi / 180.0f);
    const float sx = length / 1000.0f;
    const float sy = 0.7f * length / 1000.0f;
    const float kx = (1.0f - 0.3f * std::fabs(s)) * length / 1000.0f;
    const float ky = (0.7f + 0.3f * std::fabs(c)) * length / 1000.0f;

    std::array<model_point, 6> p = {
        {{0, 0}, {1000, 0}, {800, 50}, {900, 0}, {800, -50}, {1000, 0}}};
    // Short arrows get a longer head, then a wider one, so that the head stays visible.
    while (p[2].x > 500 && int((1000 - p[2].x) * kx) <= 3) {
        p[2].x -= 100;
        p[4].x = p[2].x;
        p[2].y = (1000 - p[2].x) / 4;
        p[4].y = -p[2].y;
    }
    if (int(1000 * kx) >= 5) {
        while (int(p[2].y * ky) < 3) {
            p[2].y += 100;
            p[4].y = -p[2].y;
        }
    }

    std::array<plat::point, 6> screen{};
    screen[0] = {x, y};
    for (std::size_t i = 1; i < p.size(); ++i) {
        const int dx = int(sx * (c * p[i].x - s * p[i].y));
        const int dy = int(sy * (c * p[i].y + s * p[i].x));
        switch (quadrant) {
        case 0:
            screen[i] = {x + dx, y - dy};
            break;
        case 1:
            screen[i] = {x - dx, y - dy};
            break;
        case 2:
            screen[i] = {x - dx, y + dy};
            break;
        default:
            screen[i] = {x + dx, y + dy};
            break;
        }
    }
    plat::fill_polygon(screen);
    plat::polygon(screen);
}

} // namespace kit
