// How many pixels each way of drawing covered in the current frame: what a software blitter
// spends its time on. Devices that draw in software count when asked (--frame-stats); the
// frame loop takes the figures once per drawn frame.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

enum class DrawPath {
    OpaqueCopy,     // a texture copied one texel a pixel without blending
    BlendedCopy,    // the same, alpha-blended
    ModulatedCopy,  // blended, with a colour or alpha other than white
    ScaledCopy,     // blended and resampled to another size
    ScaledModulatedCopy,
    OpaqueFill,   // a rectangle of one opaque colour
    BlendedFill,  // a translucent colour over the target
    Triangles,    // anything else: rasterised triangle by triangle (bounding boxes, halved)
    Count
};

class DrawPaths {
public:
    static constexpr std::size_t Count = static_cast<std::size_t>(DrawPath::Count);
    using Figures = std::array<double, Count>;

    static void SetCounting(bool on);
    static bool Counting() { return _counting; }
    static void Add(DrawPath path, double pixels) {
        if (_counting) _pixels[static_cast<std::size_t>(path)] += pixels;
    }
    // The pixels counted since the last call, and zero from here on.
    static Figures Take();
    // The column name of a path in the frame statistics ("modulated_copy").
    static const char* Name(DrawPath path);

private:
    static inline bool _counting = false;
    static inline Figures _pixels{};
};

}  // namespace engine
