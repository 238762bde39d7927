// Our own draws of a frame held back and drawn together, so that what a later draw paints over
// opaquely is never drawn: the background under the board's tiles, a tile under the face of the
// one above it, the lower layers of a panel. Each draw knows the part of it that paints every
// pixel whatever lies under it (a fill of an opaque colour, the opaque middle of a picture); the
// screen is cut into blocks, each remembering the last held draw that covers it so, and a draw
// is drawn only in the blocks no later draw covers. The bytes are those of drawing in order.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/backends/sdl/render/SoftBlend.h"
#include "engine/render/DrawPaths.h"
#include "engine/render/RectInt.h"

namespace engine::sdl {

struct HeldDraw {
    enum class Kind : std::uint8_t {
        Copy,       // BlendCopy of the source
        Modulated,  // BlendModulated of the source under `color`
        FillRows,   // each row one colour: its source texel under `color`
        Fill,       // `color` over every pixel
        Foreign,    // drawn by someone else (SDL), whole, in its turn: `foreign` names it
    };
    Kind kind = Kind::Fill;
    bool ordered = false;  // the source is in the target's byte order
    std::uint8_t color[4] = {};
    RectInt dst;                           // target pixels
    const std::uint8_t* source = nullptr;  // the texel for dst's top-left pixel
    int pitch = 0;                         // bytes from a source row to the next (0: one row)
    int step = 4;                          // bytes from a source pixel to the next
    RectInt opaque;                        // the pixels it paints whatever is under them
    DrawPath path = DrawPath::OpaqueFill;  // counted with the pixels it draws
    int foreign = 0;
};

// The part of a draw of lines of one colour each (rows of FillRows, columns of a Modulated draw
// of one source row) that paints opaquely: its longest run of opaque lines.
RectInt OpaqueLines(const HeldDraw& d);

// Draws `part` (inside d.dst) of a draw onto `target`, whose pixels start at the target's (0, 0).
void DrawPart(const HeldDraw& d, const RectInt& part, const BlendTarget& target);

class HeldDraws {
public:
    void Add(const HeldDraw& draw) { _draws.push_back(draw); }
    bool Empty() const { return _draws.empty(); }
    void Clear() { _draws.clear(); }
    // Draws every held draw in order onto `target` (`width` x `height` pixels from (0, 0)),
    // each only where no later one covers it opaquely, and forgets them; a Foreign draw is
    // drawForeign's, in its turn.
    void DrawAll(const BlendTarget& target, int width, int height,
                 const std::function<void(int)>& drawForeign);

    // Pixels a side of a block: smaller finds more of what is covered, at more bookkeeping.
    static constexpr int kBlock = 8;

private:
    void Mark(int index, const RectInt& opaque, int width, int height);
    void DrawVisible(int index, const BlendTarget& target);

    std::vector<HeldDraw> _draws;
    std::vector<int> _cover;  // per block: the last draw covering it opaquely, or -1
    std::vector<std::pair<int, int>> _runs, _parts;  // DrawVisible's columns, from and to
    int _columns = 0, _rows = 0;
};

}  // namespace engine::sdl
