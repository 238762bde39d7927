// See CoverCulling.h.
#include "tilegame/views/CoverCulling.h"

#include <algorithm>

namespace tripletile {
namespace {

engine::Rect Inset(const engine::Rect& r, float dx, float dy) {
    return {r.x + dx, r.y + dy, r.width - 2.0f * dx, r.height - 2.0f * dy};
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

}  // namespace

bool CoverCulling::Covered(const engine::Rect& target, const std::vector<engine::Rect>& pieces) {
    if (target.width <= 0.0f || target.height <= 0.0f) return true;
    // Split the target along every piece edge inside it; each cell of that grid is either
    // wholly inside a piece or wholly outside all of them, so its centre decides.
    // Kept between calls: a board asks once per tile whenever one moved.
    static std::vector<float> xs, ys;
    xs.assign({target.x, target.XMax()});
    ys.assign({target.y, target.YMax()});
    for (const engine::Rect& p : pieces) {
        for (float x : {p.x, p.XMax()})
            if (x > target.x && x < target.XMax()) xs.push_back(x);
        for (float y : {p.y, p.YMax()})
            if (y > target.y && y < target.YMax()) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (std::size_t a = 0; a + 1 < xs.size(); ++a) {
        if (xs[a + 1] <= xs[a]) continue;
        float cx = (xs[a] + xs[a + 1]) * 0.5f;
        for (std::size_t b = 0; b + 1 < ys.size(); ++b) {
            if (ys[b + 1] <= ys[b]) continue;
            engine::Vector2 c{cx, (ys[b] + ys[b + 1]) * 0.5f};
            bool inside = std::any_of(pieces.begin(), pieces.end(), [c](const engine::Rect& p) {
                return c.x > p.x && c.x < p.XMax() && c.y > p.y && c.y < p.YMax();
            });
            if (!inside) return false;
        }
    }
    return true;
}

std::vector<bool> CoverCulling::Hidden(const std::vector<CoverBox>& inDrawOrder,
                                       const CoverShape& shape) {
    const std::size_t n = inDrawOrder.size();
    std::vector<bool> hidden(n, false);
    // The opaque middle of each covering box: the rectangle less its soft edge, as two bars
    // that stop short of the round corners.
    const float m = shape.margin, r = shape.cornerRadius + shape.margin;
    std::vector<engine::Rect> pieces;
    for (std::size_t i = 0; i < n; ++i) {
        const CoverBox& box = inDrawOrder[i];
        if (!box.cullable) continue;
        const engine::Insets& o = shape.overhang;
        engine::Rect drawn{box.rect.x - o.left - m, box.rect.y - o.bottom - m,
                           box.rect.width + o.left + o.right + 2.0f * m,
                           box.rect.height + o.top + o.bottom + 2.0f * m};
        pieces.clear();
        for (std::size_t j = i + 1; j < n; ++j) {
            const CoverBox& above = inDrawOrder[j];
            if (!above.covers || !Overlaps(above.rect, drawn)) continue;
            for (engine::Rect p : {Inset(above.rect, r, m), Inset(above.rect, m, r)}) {
                if (p.width > 0.0f && p.height > 0.0f && Overlaps(p, drawn)) pieces.push_back(p);
            }
        }
        hidden[i] = !pieces.empty() && Covered(drawn, pieces);
    }
    return hidden;
}

}  // namespace tripletile
