// Pictures drawn at another size than their texels, kept stretched. SDL's software renderer
// draws a scaled, blended copy by stretching the source into a scratch surface of the drawn
// size (its linear stretch) and blending that: a fresh allocation and stretch at every draw,
// which made the few scaled icons on screen (hint buttons, coins) about a tenth of a whole
// frame. Here the stretch is SDL's own, made once per source region, size and texture version
// and blended by our loops like any copy; a picture not drawn for a while is let go.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/Image.h"
#include "engine/render/RectInt.h"

namespace engine::sdl {

// `from` of `source` (R G B A) stretched to `width` x `height` by SDL's linear stretch, as
// SDL's software renderer stretches a texture it draws scaled; empty when SDL cannot.
Image StretchLinear(const Image& source, const RectInt& from, int width, int height);

class ScaledPictures {
public:
    // The stretched picture for a draw of `from` of texture `id` (at `version`) at
    // `width` x `height`; null: draw it as SDL does. A size is kept from its second draw on,
    // so a picture scaled by an animation (a new size each frame) is never stretched twice.
    const Image* Get(const Image& source, std::uint64_t id, std::uint64_t version,
                     const RectInt& from, int width, int height);
    // Once a frame: what was not drawn in the last `kKeptFrames` frames is let go.
    void EndFrame();

    std::size_t Count() const { return _entries.size(); }
    std::size_t Bytes() const { return _bytes; }

    static constexpr std::uint64_t kKeptFrames = 120;
    static constexpr std::size_t kBudgetBytes = std::size_t(1) << 20;

private:
    using Key = std::tuple<std::uint64_t, std::uint64_t, int, int, int, int, int, int>;
    struct Entry {
        Image picture;
        std::uint64_t lastFrame = 0;
    };
    // Lets the least recently drawn picture (not one of this frame) go; false: none.
    bool LetOldestGo();

    std::map<Key, Entry> _entries;
    std::map<Key, std::uint64_t> _seen;  // drawn once, not kept: the frame it was
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

}  // namespace engine::sdl
