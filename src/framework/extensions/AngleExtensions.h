// Whole-degree angles brought into one turn.
#pragma once

namespace corvane {

class AngleExtensions {
public:
    // Into [0, 360], 360 kept: 720 -> 360, 361 -> 1, -1 -> 359, -360 -> 0. Closed form of
    // "subtract 360 while above, add 360 while below 0", so a huge angle costs nothing.
    static int NormalizeAngle360(int angle) {
        if (angle > 360) angle = (angle - 1) % 360 + 1;
        if (angle < 0) {
            angle %= 360;
            if (angle < 0) angle += 360;
        }
        return angle;
    }
};

}  // namespace corvane
