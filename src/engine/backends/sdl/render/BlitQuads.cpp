// Finding and cutting blit quads; see BlitQuads.h.
#include "engine/backends/sdl/render/BlitQuads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace engine::sdl {

namespace {

// Recognises pairs of triangles that form upright rectangles, works out how their texels fall on
// pixels, and trims stretched ones to a clip rectangle. FindGeometry checks the shape and fills a
// BlitQuad; FindUniformity then reads the texture to learn whether a stretched axis has alike
// texels, with answers remembered by AlikeIn. The batch functions take that costlier second step
// only for quads that are not one-to-one. FindSdlRect is a separate path that demands whole-pixel
// corners where FindGeometry rounds them. Comparisons allow a slack of kEps, a thousandth of a
// pixel or texel.
constexpr float kEps = 1e-3f;

bool Whole(float f) {
    return std::fabs(f - std::round(f)) < kEps;
}

// Whether the texels of [cx0, cx1) x [cy0, cy1) are alike along x (each row one value) or,
// with `alongY`, along y (each column one value).
bool Alike(const Image& px, int cx0, int cy0, int cx1, int cy1, bool alongY) {
    // The range is cut to the picture: 60 to 70 in a picture 64 wide becomes 60 to 64. If nothing
    // is left the answer is false, so an empty area never counts as alike.
    cx0 = std::clamp(cx0, 0, px.Width());
    cx1 = std::clamp(cx1, cx0, px.Width());
    cy0 = std::clamp(cy0, 0, px.Height());
    cy1 = std::clamp(cy1, cy0, px.Height());
    if (cx1 <= cx0 || cy1 <= cy0) return false;
    const auto* base = static_cast<const std::uint8_t*>(px.Data());
    // Reads a pixel's four bytes as one number, so a single comparison covers all channels; memcpy
    // avoids any alignment demand.
    auto at = [&](int x, int y) {
        std::uint32_t v;
        std::memcpy(&v, base + std::size_t(y) * std::size_t(px.Pitch()) + std::size_t(x) * 4u, 4);
        return v;
    };
    if (!alongY) {
        for (int y = cy0; y < cy1; ++y) {
            std::uint32_t first = at(cx0, y);
            for (int x = cx0 + 1; x < cx1; ++x)
                if (at(x, y) != first) return false;
        }
    } else {
        for (int x = cx0; x < cx1; ++x) {
            std::uint32_t first = at(x, cy0);
            for (int y = cy0 + 1; y < cy1; ++y)
                if (at(x, y) != first) return false;
        }
    }
    return true;
}

// Needs six readable indices from `at` on; the caller checks that. `q` is written only after every
// test has passed, so a false result leaves it as it was.
bool FindGeometry(const Vertex* vertices, int vertexCount, const int* indices, int at,
                  const Texture& texture, BlitQuad& q) {
    const int* i = indices + at;
    // Two triangles over four corners, as the geometry renderer emits them: a b c, a c d.
    if (i[3] != i[0] || i[4] != i[2]) return false;
    int ids[4] = {i[0], i[1], i[2], i[5]};
    for (int k = 0; k < 4; ++k) {
        if (ids[k] < 0 || ids[k] >= vertexCount) return false;
        for (int m = 0; m < k; ++m)
            if (ids[m] == ids[k]) return false;
    }
    const Vertex& first = vertices[ids[0]];
    float xs[4], ys[4];
    for (int k = 0; k < 4; ++k) {
        const Vertex& v = vertices[ids[k]];
        // SDL copies a quad only when its corners share one colour.
        if (v.r != first.r || v.g != first.g || v.b != first.b || v.a != first.a) return false;
        // Corners are snapped to whole pixels before any comparison, so 10.4 and 9.8 both count as
        // 10.
        xs[k] = std::round(v.position.x);
        ys[k] = std::round(v.position.y);
    }
    float lx = *std::min_element(xs, xs + 4), hx = *std::max_element(xs, xs + 4);
    float ly = *std::min_element(ys, ys + 4), hy = *std::max_element(ys, ys + 4);
    // Rounding can empty a thin quad: edges at 10.1 and 10.4 both become 10, and it is refused.
    if (!(hx > lx) || !(hy > ly)) return false;
    const float w = float(texture.Width()), h = float(texture.Height());
    bool haveU[2] = {}, haveV[2] = {};
    float us[2] = {}, vs[2] = {};
    int corners[4] = {-1, -1, -1, -1};
    for (int k = 0; k < 4; ++k) {
        bool right = xs[k] == hx, bottom = ys[k] == hy;
        if (!right && xs[k] != lx) return false;
        if (!bottom && ys[k] != ly) return false;
        // Corners are numbered 0 top left, 1 top right, 2 bottom right, 3 bottom left, whichever
        // one the triangles start from. CutStretchedQuads lists its new positions in this order.
        int corner = bottom ? (right ? 2 : 3) : (right ? 1 : 0);
        // Refusing a second vertex on the same corner means four accepted vertices fill all four
        // places.
        if (corners[corner] >= 0) return false;
        corners[corner] = ids[k];
        const Vertex& v = vertices[ids[k]];
        float tu = v.uv.x * w, tv = v.uv.y * h;
        int cx = right ? 1 : 0, cy = bottom ? 1 : 0;
        // Both vertices on a side must agree on its texel coordinate, which rules out turned or
        // skewed textures.
        if (haveU[cx] && std::fabs(us[cx] - tu) > kEps) return false;
        if (haveV[cy] && std::fabs(vs[cy] - tv) > kEps) return false;
        us[cx] = tu;
        vs[cy] = tv;
        haveU[cx] = haveV[cy] = true;
    }
    if (!(us[1] > us[0]) || !(vs[1] > vs[0])) return false;  // mirrored: leave to SDL
    q.first = at;
    std::copy(corners, corners + 4, q.corner);
    q.x0 = int(lx);
    q.x1 = int(hx);
    q.y0 = int(ly);
    q.y1 = int(hy);
    q.u0 = us[0];
    q.u1 = us[1];
    q.v0 = vs[0];
    q.v1 = vs[1];
    // For example, u 16 to 48 over x 100 to 132 is one-to-one, 32 texels on 32 pixels; starting at
    // u 16.5 it is not, though the lengths match.
    q.oneToOneX = Whole(q.u0) && std::fabs((q.u1 - q.u0) - float(q.x1 - q.x0)) < kEps;
    q.oneToOneY = Whole(q.v0) && std::fabs((q.v1 - q.v0) - float(q.y1 - q.y0)) < kEps;
    return true;
}

// Alike, remembered: the same mask rectangles of the same atlas are asked about every frame.
// A texture's id and version name its pixels for good (ids are never reused).
bool AlikeIn(const Texture& texture, int cx0, int cy0, int cx1, int cy1, bool alongY) {
    struct Key {
        std::uint64_t id, version;
        std::int32_t x0, y0, x1, y1;
        bool alongY;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        // The hash only spreads the keys; equality compares every field, so a collision costs time
        // and never gives a wrong answer.
        std::size_t operator()(const Key& k) const {
            std::uint64_t h = k.id * 0x9e3779b97f4a7c15ull ^ k.version;
            for (std::int32_t v : {k.x0, k.y0, k.x1, k.y1, std::int32_t(k.alongY)})
                h = (h ^ std::uint32_t(v)) * 0x100000001b3ull;
            return std::size_t(h ^ (h >> 29));
        }
    };
    // No lock guards this map, so calls must come from one thread at a time.
    static std::unordered_map<Key, bool, Hash> answers;
    constexpr std::size_t kMostAnswers = 4096;
    const Key key{texture.Id(), texture.Version(), cx0, cy0, cx1, cy1, alongY};
    if (auto it = answers.find(key); it != answers.end()) return it->second;
    // Emptied whole when full, which also drops entries for old texture versions; the cost is only
    // working answers out again.
    if (answers.size() >= kMostAnswers) answers.clear();
    const bool alike = Alike(texture.Pixels(), cx0, cy0, cx1, cy1, alongY);
    answers.emplace(key, alike);
    return alike;
}

void FindUniformity(const Texture& texture, BlitQuad& q) {
    // Covers every texel the quad touches, without letting rounding noise add one: 15.9995 to
    // 48.0005 gives 16 to 48, and so does 16.4 to 47.6.
    int cx0 = int(std::floor(q.u0 + kEps)), cx1 = int(std::ceil(q.u1 - kEps));
    int cy0 = int(std::floor(q.v0 + kEps)), cy1 = int(std::ceil(q.v1 - kEps));
    // On a one-to-one axis the flag is false because the texels were not looked at, so it says
    // nothing about them.
    q.uniformX = !q.oneToOneX && AlikeIn(texture, cx0, cy0, cx1, cy1, false);
    q.uniformY = !q.oneToOneY && AlikeIn(texture, cx0, cy0, cx1, cy1, true);
}

}  // namespace

// True means the shape fits, not that it can be cut; the flags in `out` tell that.
bool FindBlitQuad(const Vertex* vertices, int vertexCount, const int* indices, int at,
                  const Texture& texture, BlitQuad& out) {
    if (!FindGeometry(vertices, vertexCount, indices, at, texture, out)) return false;
    FindUniformity(texture, out);
    return true;
}

// `texture` may be null for a plain coloured rectangle. `out` is filled before the texture tests,
// so it is meaningful only when the result is true.
bool FindSdlRect(const Vertex* vertices, int vertexCount, const int* indices, int at,
                 const Texture* texture, SdlRect& out) {
    const int* i = indices + at;
    if (i[3] != i[0] || i[4] != i[2]) return false;
    const int ids[4] = {i[0], i[1], i[2], i[5]};
    for (int k = 0; k < 4; ++k)
        if (ids[k] < 0 || ids[k] >= vertexCount) return false;
    const Vertex &a = vertices[ids[0]], &b = vertices[ids[1]], &c = vertices[ids[2]],
                 &d = vertices[ids[3]];
    for (const Vertex* v : {&b, &c, &d})
        if (v->r != a.r || v->g != a.g || v->b != a.b || v->a != a.a) return false;
    // The first vertex has to be the top left corner and the third the bottom right; unlike
    // FindGeometry, a quad starting at another corner is refused.
    const float x0 = a.position.x, y0 = a.position.y, x1 = c.position.x, y1 = c.position.y;
    if (!(x1 > x0) || !(y1 > y0) || !Whole(x0) || !Whole(y0) || !Whole(x1) || !Whole(y1))
        return false;
    // b and d on the other two corners, either way round: an upright rectangle.
    auto at_ = [](const Vertex& v, float x, float y) {
        return v.position.x == x && v.position.y == y;
    };
    if (!((at_(b, x1, y0) && at_(d, x0, y1)) || (at_(b, x0, y1) && at_(d, x1, y0)))) return false;
    out.x = int(x0);
    out.y = int(y0);
    out.w = int(x1 - x0);
    out.h = int(y1 - y0);
    out.color[0] = a.r;
    out.color[1] = a.g;
    out.color[2] = a.b;
    out.color[3] = a.a;
    out.sx = out.sy = out.sw = out.sh = 0;
    if (!texture) return true;
    for (const Vertex* v : {&a, &b, &c, &d})
        if (!(v->uv.x >= 0.0f && v->uv.x <= 1.0f)) return false;
    // Coordinates here are for the upload, which holds the stored rows.
    const float tw = float(texture->Width()), th = float(texture->StoredRows());
    out.sx = int(a.uv.x * tw);
    out.sy = int(a.uv.y * th);
    // The size is measured from the truncated start: texels 10.6 to 20.5 give sx 10 and sw
    // int(20.5 - 10) = 10.
    out.sw = int(c.uv.x * tw - float(out.sx));
    out.sh = int(c.uv.y * th - float(out.sy));
    // Refuses a source under one texel, a mirrored one, and one reaching past the stored rows.
    return out.sx >= 0 && out.sy >= 0 && out.sw > 0 && out.sh > 0 &&
           out.sx + out.sw <= texture->Width() && out.sy + out.sh <= texture->StoredRows();
}

// Takes the source FindSdlRect filled in; an untextured rectangle has an empty one and gives
// false.
bool SourceAlike(const Texture& texture, const SdlRect& r, bool alongY) {
    return AlikeIn(texture, r.sx, r.sy, r.sx + r.sw, r.sy + r.sh, alongY);
}

// One quad that cannot be cut exactly decides for the whole batch. Without a texture, or without a
// full triangle, the answer is true.
bool BatchCutsExactly(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                      const Texture* texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return true;
    BlitQuad q;
    for (int at = 0; at + 2 < indexCount;) {
        if (at + 5 < indexCount && FindGeometry(vertices, vertexCount, indices, at, *texture, q)) {
            if (!q.OneToOne()) {
                FindUniformity(*texture, q);
                if (!q.CutsExactly()) return false;
            }
            at += 6;
            continue;
        }
        return false;  // a textured triangle of another shape: not known to cut exactly
    }
    return true;
}

// Moves corners in place, so a quad that gets cut must not share vertices with another. Quads that
// cannot be cut exactly stay whole.
void CutStretchedQuads(std::vector<Vertex>& vertices, std::vector<int>& indices,
                       const Texture& texture, const RectInt& clip) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return;
    const float w = float(texture.Width()), h = float(texture.Height());
    const int count = int(indices.size());
    int kept = 0;  // indices are compacted in place: kept <= at throughout
    BlitQuad q;
    for (int at = 0; at < count;) {
        if (at + 5 < count &&
            FindGeometry(vertices.data(), int(vertices.size()), indices.data(), at, texture, q)) {
            bool inside =
                q.x0 >= clip.x && q.y0 >= clip.y && q.x1 <= clip.XMax() && q.y1 <= clip.YMax();
            bool drop = false;
            if (!inside && !q.OneToOne()) {
                FindUniformity(texture, q);
                if (q.CutsExactly()) {
                    int nx0 = std::max(q.x0, clip.x), nx1 = std::min(q.x1, clip.XMax());
                    int ny0 = std::max(q.y0, clip.y), ny1 = std::min(q.y1, clip.YMax());
                    if (nx1 <= nx0 || ny1 <= ny0) {
                        drop = true;
                    } else {
                        // A one-to-one axis loses whole texels; a stretched one keeps them all.
                        float u0 = q.u0, u1 = q.u1, v0 = q.v0, v1 = q.v1;
                        // With x 0 to 100, u 200 to 300 and a clip from 10 to 60, u0 becomes 200 +
                        // 10 = 210 and u1 300 - 40 = 260: still 50 texels on 50 pixels.
                        if (q.oneToOneX) {
                            u0 += float(nx0 - q.x0);
                            u1 -= float(q.x1 - nx1);
                        }
                        if (q.oneToOneY) {
                            v0 += float(ny0 - q.y0);
                            v1 -= float(q.y1 - ny1);
                        }
                        const float px[4] = {float(nx0), float(nx1), float(nx1), float(nx0)};
                        const float py[4] = {float(ny0), float(ny0), float(ny1), float(ny1)};
                        const float tu[4] = {u0, u1, u1, u0}, tv[4] = {v0, v0, v1, v1};
                        for (int k = 0; k < 4; ++k) {
                            Vertex& v = vertices[std::size_t(q.corner[k])];
                            v.position = {px[k], py[k]};
                            // Back from texels to the 0 to 1 range vertices use.
                            v.uv = {tu[k] / w, tv[k] / h};
                        }
                    }
                }
            }
            if (!drop)
                for (int k = 0; k < 6; ++k)
                    indices[std::size_t(kept++)] = indices[std::size_t(at + k)];
            at += 6;
            continue;
        }
        // Anything else passes through one triangle at a time, so a quad following a lone triangle
        // is still found. The min covers a tail of one or two indices.
        int n = std::min(3, count - at);
        for (int k = 0; k < n; ++k) indices[std::size_t(kept++)] = indices[std::size_t(at + k)];
        at += n;
    }
    // Only the index list shrinks; a dropped quad's vertices stay, so the remaining indices keep
    // pointing at the right ones.
    indices.resize(std::size_t(kept));
}

}  // namespace engine::sdl
