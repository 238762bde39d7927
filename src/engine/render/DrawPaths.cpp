// See DrawPaths.h.
#include "engine/render/DrawPaths.h"

namespace engine {

// Zeroes the totals whichever way it switches, so calling it again with true midway drops what Add
// has gathered so far.
void DrawPaths::SetCounting(bool on) {
    _counting = on;
    _pixels = {};
}

// Copies before zeroing, so pixels show up in one call's result only; while counting is off this
// gives all zeros.
DrawPaths::Figures DrawPaths::Take() {
    Figures out = _pixels;
    _pixels = {};
    return out;
}

const char* DrawPaths::Name(DrawPath path) {
    switch (path) {
        case DrawPath::OpaqueCopy:
            return "opaque_copy";
        case DrawPath::BlendedCopy:
            return "blended_copy";
        case DrawPath::ModulatedCopy:
            return "modulated_copy";
        case DrawPath::ScaledCopy:
            return "scaled_copy";
        case DrawPath::ScaledModulatedCopy:
            return "scaled_modulated_copy";
        case DrawPath::OpaqueFill:
            return "opaque_fill";
        case DrawPath::BlendedFill:
            return "blended_fill";
        // With no default label, compilers can warn when a new path lacks a name; Count also
        // yields "triangles", never null.
        case DrawPath::Triangles:
        case DrawPath::Count:
            break;
    }
    return "triangles";
}

}  // namespace engine
