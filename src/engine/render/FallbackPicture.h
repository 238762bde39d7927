// Drawn stand-ins for pictures that cannot be rendered (no colour emoji font): picture n is a
// coloured shape with a letter, so the kinds of a board stay told apart. The first 26 differ in
// letter, colour and shape; later ones repeat a letter on another shape.
#pragma once

#include "engine/render/Image.h"

namespace engine {

class FallbackPicture {
public:
    static constexpr int Shapes = 5;

    // Picture number n (from 0) in a size x size image.
    static Image Make(int n, int size);
    // The letter picture n shows ('A' ...).
    static char Letter(int n) { return static_cast<char>('A' + (n % 26 + 26) % 26); }
};

}  // namespace engine
