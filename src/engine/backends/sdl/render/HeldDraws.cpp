// See HeldDraws.h.
#include "engine/backends/sdl/render/HeldDraws.h"

#include <algorithm>
#include <cstddef>

namespace engine::sdl {

namespace {

// Replays a queue of draws in order but skips, block by block, pixels that a later opaque draw
// will paint anyway. DrawAll finds the last draw whose opaque area can fill a block, lets Mark
// write draw indices into the _cover grid, then sends the earlier draws through DrawVisible, which
// compares their index with that grid. Our own draws end in DrawPart, which moves the source and
// target pointers to the part it is given. The grid is rebuilt by each DrawAll that needs it.
void FillColor(const BlendTarget& target, int width, int height, const std::uint8_t color[4]) {
    if (color[3] == 255)
        FillOpaque(target, width, height, color);
    else if (color[3] > 0)
        BlendFill(target, width, height, color);
}

}  // namespace

RectInt OpaqueLines(const HeldDraw& d) {
    const bool rows = d.kind == HeldDraw::Kind::FillRows;
    // A pitch of 0 makes every target row read the same source row, so each column has one colour.
    // With any other pitch a Modulated draw has no such lines.
    const bool columns = d.kind == HeldDraw::Kind::Modulated && d.pitch == 0;
    if ((!rows && !columns) || d.color[3] != 255 || d.dst.Empty()) return {};
    // Alpha times 255 stays 255 only from 255.
    const int lines = rows ? d.dst.height : d.dst.width;
    const std::ptrdiff_t stride = rows ? d.pitch : 4;
    int best = 0, bestLength = 0;
    for (int i = 0; i < lines;) {
        if (d.source[std::ptrdiff_t(i) * stride + 3] != 255) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < lines && d.source[std::ptrdiff_t(i) * stride + 3] == 255) ++i;
        // The strict comparison keeps the first of equal runs. Alphas 255, 255, 0, 255, 255, 255
        // give best 3 and bestLength 3.
        if (i - start > bestLength) best = start, bestLength = i - start;
    }
    if (bestLength == 0) return {};
    return rows ? RectInt{d.dst.x, d.dst.y + best, d.dst.width, bestLength}
                : RectInt{d.dst.x + best, d.dst.y, bestLength, d.dst.height};
}

void DrawPart(const HeldDraw& d, const RectInt& part, const BlendTarget& target) {
    if (part.Empty()) return;
    DrawPaths::Add(d.path, double(part.Area()));
    BlendTarget at = target;
    at.pixels += std::ptrdiff_t(part.y) * target.pitch + std::ptrdiff_t(part.x) * 4;
    // Offsets count from dst's corner, since `source` is the texel for that pixel. A step of 0
    // keeps every column on one texel, and a pitch of 0 keeps every row on one source row.
    const std::uint8_t* source = d.source ? d.source + std::ptrdiff_t(part.y - d.dst.y) * d.pitch +
                                                std::ptrdiff_t(part.x - d.dst.x) * d.step
                                          : nullptr;
    switch (d.kind) {
        case HeldDraw::Kind::Copy:
            BlendCopy(source, d.pitch, at, part.width, part.height, d.ordered);
            return;
        case HeldDraw::Kind::Modulated:
            BlendModulated(source, d.pitch, at, part.width, part.height, d.color, d.ordered);
            return;
        case HeldDraw::Kind::FillRows:
            for (int y = 0; y < part.height; ++y) {
                const std::uint8_t* texel = source + std::ptrdiff_t(y) * d.pitch;
                std::uint8_t color[4];
                for (int k = 0; k < 4; ++k)
                    color[k] = std::uint8_t(unsigned(texel[k]) * d.color[k] / 255u);
                BlendTarget row = at;
                row.pixels += std::ptrdiff_t(y) * target.pitch;
                FillColor(row, part.width, 1, color);
            }
            return;
        case HeldDraw::Kind::Fill:
            FillColor(at, part.width, part.height, d.color);
            return;
        case HeldDraw::Kind::Foreign:
            return;
    }
}

void HeldDraws::DrawAll(const BlendTarget& target, int width, int height,
                        const std::function<void(int)>& drawForeign) {
    // Draws from the last one that covers anything on are covered by none: drawn whole.
    int lastCover = -1;
    for (int i = 0; i < int(_draws.size()); ++i) {
        const RectInt& o = _draws[std::size_t(i)].opaque;
        if (o.width >= kBlock && o.height >= kBlock) lastCover = i;
    }
    // With the last cover at index 0 nothing lies under it, so no grid is needed.
    if (lastCover > 0) {
        // Rounded up so a partial block at the edge gets a cell: a width of 1083 gives 136
        // columns, the last 3 pixels wide.
        _columns = (width + kBlock - 1) / kBlock;
        _rows = (height + kBlock - 1) / kBlock;
        _cover.assign(std::size_t(_columns) * std::size_t(_rows), -1);
        // Ascending order matters: a later draw overwrites an earlier index, leaving each block
        // with its last cover.
        for (int i = 0; i <= lastCover; ++i) Mark(i, _draws[std::size_t(i)].opaque, width, height);
    }
    for (int i = 0; i < int(_draws.size()); ++i) {
        const HeldDraw& d = _draws[std::size_t(i)];
        if (d.kind == HeldDraw::Kind::Foreign)
            drawForeign(d.foreign);
        else if (i < lastCover)
            DrawVisible(i, target);
        else
            DrawPart(d, d.dst, target);
    }
    _draws.clear();
}

void HeldDraws::Mark(int index, const RectInt& opaque, int width, int height) {
    const RectInt o = opaque.Intersect(RectInt{0, 0, width, height});
    if (o.Empty()) return;
    // Only blocks wholly inside; a block cut by the target's edge is whole once its part is.
    const int x0 = (o.x + kBlock - 1) / kBlock, y0 = (o.y + kBlock - 1) / kBlock;
    // The start rounds up and the end rounds down: x from 5 to 25 marks blocks 1 and 2, pixels 8
    // to 23.
    const int x1 = o.XMax() == width ? _columns : o.XMax() / kBlock;
    const int y1 = o.YMax() == height ? _rows : o.YMax() / kBlock;
    for (int by = y0; by < y1; ++by) {
        int* row = _cover.data() + std::ptrdiff_t(by) * _columns;
        // An area from 9 to 15 holds no whole block and gives x0 = 2, x1 = 1; the max turns that
        // into an empty range.
        std::fill(row + x0, row + std::max(x0, x1), index);
    }
}

// The draw's dst must lie inside the size given to DrawAll, because its block numbers index _cover
// unchecked.
void HeldDraws::DrawVisible(int index, const BlendTarget& target) {
    const HeldDraw& d = _draws[std::size_t(index)];
    const RectInt& dst = d.dst;
    if (dst.Empty()) return;
    const int bx0 = dst.x / kBlock, bx1 = (dst.XMax() - 1) / kBlock + 1;
    const int by0 = dst.y / kBlock, by1 = (dst.YMax() - 1) / kBlock + 1;
    // Runs of uncovered blocks, a block row at a time; rows with the same runs as the row
    // above make one taller part each, so a draw is a few calls rather than one a row.
    _parts.clear();
    int partsTop = dst.y;
    // partsTop moves even when _parts is empty; otherwise the next part would start inside the
    // covered rows above it.
    auto flush = [&](int bottom) {
        for (const auto& [x0, x1] : _parts)
            DrawPart(d, RectInt{x0, partsTop, x1 - x0, bottom - partsTop}, target);
        _parts.clear();
        partsTop = bottom;
    };
    for (int by = by0; by < by1; ++by) {
        const int y0 = std::max(dst.y, by * kBlock);
        const int* row = _cover.data() + std::ptrdiff_t(by) * _columns;
        _runs.clear();
        for (int bx = bx0; bx < bx1;) {
            // Only a greater index hides this draw; a block marked with its own index is still its
            // to paint.
            if (row[bx] > index) {
                ++bx;
                continue;
            }
            const int start = bx;
            while (bx < bx1 && row[bx] <= index) ++bx;
            _runs.emplace_back(std::max(dst.x, start * kBlock), std::min(dst.XMax(), bx * kBlock));
        }
        // flush empties _parts before the swap, so the new runs wait there until a row differs or
        // the draw ends.
        if (_runs != _parts) {
            flush(y0);
            _parts.swap(_runs);
        }
    }
    flush(dst.YMax());
}

}  // namespace engine::sdl
