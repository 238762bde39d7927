// Our own source-over loops for the draws SDL's software renderer spends its time on: a copy
// with a colour or alpha other than white, a translucent fill, a plain blended copy. They
// give the bytes SDL's own blitter gives for them (its rounding, step by step), several
// pixels at a time where SDL takes one and tests it.
//
// Targets are 32-bit pixels in one of two byte orders: R G B first (SDL's ABGR8888, XBGR8888)
// or B G R first (ARGB8888, XRGB8888); the fourth byte is alpha, or unused and written 0.
// Sources are engine images (R G B A bytes, straight alpha).
#pragma once

#include <cstdint>

namespace engine::sdl {

struct BlendTarget {
    std::uint8_t* pixels = nullptr;  // the first pixel drawn
    int pitch = 0;                   // bytes from a row to the next
    bool blueFirst = false;          // B G R byte order
    bool hasAlpha = true;            // the fourth byte is alpha (else written 0)
};

// Each source pixel times `modulate` (R G B A), then blended over the target:
// c = src*mod/255, a = srcA*modA/255, c = c*a/255, dst = c + dst*(255-a)/255 (alpha alike).
// `sourceInTargetOrder` as for BlendCopy below.
void BlendModulated(const std::uint8_t* source, int sourcePitch, const BlendTarget& target,
                    int width, int height, const std::uint8_t modulate[4],
                    bool sourceInTargetOrder = false);

// Each source pixel blended over the target as SDL's dedicated loop for textures in the
// target's byte order does it on x86: alpha 0 keeps the target, 255 copies the source, else
// every byte (the fourth with the source's 255) is s*a/256 + d*(255-a)/256, each floored.
// `sourceInTargetOrder`: the source's bytes are already in the target's order (an upload).
void BlendCopy(const std::uint8_t* source, int sourcePitch, const BlendTarget& target, int width,
               int height, bool sourceInTargetOrder = false);

// One colour (R G B A) blended over the target: c*a/255 + dst*(255-a)/255 (alpha alike).
void BlendFill(const BlendTarget& target, int width, int height, const std::uint8_t color[4]);

// A row of R G B A pixels written in B G R A order (a texture upload in the target's order).
void SwapRedBlue(const std::uint8_t* source, std::uint8_t* out, int width);

// One opaque colour (R G B, alpha taken as 255) written over the target, as blending it would.
void FillOpaque(const BlendTarget& target, int width, int height, const std::uint8_t color[4]);

}  // namespace engine::sdl
