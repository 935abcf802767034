#pragma once
// The stand with its spring or springs, the hanger with the weights put on it and the ruler,
// drawn in the experiment's animation area as a function of the extension now.
#include "works/hooke/hooke_model.h"

namespace lab::hooke {

struct stand_picture {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0; // the inner drawing rectangle
    int cx = 0;                         // the springs' axis
    int spring_top = 0;                 // the first row under the arm
    int rest_end = 0;                   // the springs' lower end unstretched: the ruler's 0
    int ruler_x = 0;
    int ruler_length = 0; // pixels standing for ruler_m metres
    float ruler_m = 0;    // m, 1.1 times the extension under eight weights
    arrangement kind = arrangement::single;
};

inline constexpr int SPRING_LENGTH = 30; // pixels, unstretched; two in series twice that
inline constexpr int HOOK_LENGTH = 6;
inline constexpr int ROD_LENGTH = 40; // from the hook to the hanger's plate
inline constexpr int WEIGHT_PITCH = 4;

// From the animation area (edges included), the arrangement and the extension under eight weights.
stand_picture lay_out_stand(int left, int top, int right, int bottom, arrangement kind,
                            float full_extension);
// The still parts: the stand's post, foot and arm, and the ruler with its length.
void draw_stand(const stand_picture& p);
// The springs' lower end at an extension.
int spring_end(const stand_picture& p, float extension);
// Erases the moving band and draws the springs stretched by `extension`, the hook, the hanger
// with `weights` weights on its plate and the pointer to the ruler.
void draw_load(const stand_picture& p, float extension, int weights);

} // namespace lab::hooke
