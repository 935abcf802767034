#pragma once
// The horizontal table with its ruler, the spring launcher and the block, drawn in the
// experiment's animation area as a function of the distance slid.
namespace lab::horizontal_plane {

struct table_picture {
    int x0 = 0, x1 = 0;  // the inner drawing rectangle's left and right
    int table_top = 0;   // the table's top row; the block stands on the row above it
    int legs_bottom = 0; // the legs' last row
    int start_x = 0;     // the block's left face before it slides
    int end_x = 0;       // the ruler's right end: start_x + this stands for ruler_m metres
    float ruler_m = 0;   // m, TABLE_SCALE stopping distances
    int spring_left = 0; // the spring's fixed end, against the launcher's stop
};

inline constexpr int BLOCK_WIDTH = 24;
inline constexpr int BLOCK_HEIGHT = 14;
// How far the block stands pushed back into the spring before the launch.
inline constexpr int SPRING_PRESS = 16;

// From the animation area (edges included) and the stopping distance.
table_picture lay_out_table(int left, int top, int right, int bottom, float stop_distance);
// The still parts: the table top, its legs, the launcher's stop and the ruler with its length.
void draw_table(const table_picture& p);
// The block's left face at a distance slid.
int block_left(const table_picture& p, float distance);
// Erases the band of the spring and the block and draws them again: before the launch the block
// stands pressed into the spring, after it the spring is relaxed and the block at the distance.
void draw_slider(const table_picture& p, float distance, bool launched);

} // namespace lab::horizontal_plane
