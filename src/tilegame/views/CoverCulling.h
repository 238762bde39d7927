// Which tiles of a board need no drawing: a tile whose whole picture (its rectangle and what
// it draws beyond it, such as a shadow) lies under the opaque middle of tiles drawn after it
// shows nothing. Rectangles are in one space (the board's), axis-aligned.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Insets.h"

namespace tripletile {

struct CoverBox {
    engine::Rect rect;
    bool covers = false;    // at rest and opaque: hides what lies under its middle
    bool cullable = false;  // may be left out (at rest, drawn only within its overhang)
    bool operator==(const CoverBox&) const = default;
};

struct CoverShape {
    engine::Insets overhang;    // how far a tile draws beyond its rectangle
    float cornerRadius = 0.0f;  // the corners are transparent
    float margin = 0.0f;        // safety for soft edges and pixel snapping, in the same units
    bool operator==(const CoverShape&) const = default;
};

class CoverCulling {
public:
    // hidden[i] for each box, given in drawing order (later ones on top).
    static std::vector<bool> Hidden(const std::vector<CoverBox>& inDrawOrder,
                                    const CoverShape& shape);
    // True when `target` lies wholly inside the union of `pieces`.
    static bool Covered(const engine::Rect& target, const std::vector<engine::Rect>& pieces);
};

}  // namespace tripletile
