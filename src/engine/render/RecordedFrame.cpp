// Hashing and comparing recorded frames; see RecordedFrame.h.
#include "engine/render/RecordedFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {

// A fast 64-bit mix; collisions only cost correctness if two different commands in the same
// place hash alike, so it must spread every input bit.
struct Hasher {
    std::uint64_t h = 0x6a09e667f3bcc908ull;
    void Add(std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
    }
    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        while (size >= 8) {
            std::uint64_t v;
            std::memcpy(&v, p, 8);
            Add(v);
            p += 8;
            size -= 8;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        Add(tail ^ (std::uint64_t(size) << 56));
    }
};

// How far one drawn vertex can spread: backends may round corners to whole pixels and
// rasterisers cover the pixels a triangle touches.
constexpr int kReach = 1;

// How many commands after an unmatched-ahead one are checked for an earlier match.
constexpr int kLookAhead = 8;

}  // namespace

void FinishCommand(DrawCommand& c, const std::vector<Vertex>& vertices,
                   const std::vector<int>& indices, int width, int height) {
    Hasher hash;
    const Vertex* v = vertices.data() + c.firstVertex;
    hash.AddBytes(v, sizeof(Vertex) * std::size_t(c.vertexCount));
    hash.AddBytes(indices.data() + c.firstIndex, sizeof(int) * std::size_t(c.indexCount));
    hash.Add(c.texture ? c.texture->Id() : 0);
    hash.Add(c.clipped ? 1 : 0);
    if (c.clipped) {
        hash.Add((std::uint64_t(std::uint32_t(c.clip.x)) << 32) | std::uint32_t(c.clip.y));
        hash.Add((std::uint64_t(std::uint32_t(c.clip.width)) << 32) | std::uint32_t(c.clip.height));
    }
    c.hash = hash.h;

    float x0 = 0, y0 = 0, x1 = -1, y1 = -1, u0 = 0, v0 = 0, u1 = -1, v1 = -1;
    for (int i = 0; i < c.vertexCount; ++i) {
        const Vertex& p = v[i];
        if (i == 0) {
            x0 = x1 = p.position.x;
            y0 = y1 = p.position.y;
            u0 = u1 = p.uv.x;
            v0 = v1 = p.uv.y;
            continue;
        }
        x0 = std::min(x0, p.position.x);
        x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y);
        y1 = std::max(y1, p.position.y);
        u0 = std::min(u0, p.uv.x);
        u1 = std::max(u1, p.uv.x);
        v0 = std::min(v0, p.uv.y);
        v1 = std::max(v1, p.uv.y);
    }
    RectInt screen{0, 0, width, height};
    if (c.vertexCount == 0 || !(x1 >= x0) || !(y1 >= y0)) {
        c.bounds = {};
    } else {
        // Far-off or broken coordinates are held to the screen before they become integers.
        auto px = [](float f, float lo, float hi) { return std::clamp(f, lo, hi); };
        float w = float(width), h = float(height);
        int bx0 = int(std::floor(px(x0, -2.0f, w + 2.0f))) - kReach;
        int by0 = int(std::floor(px(y0, -2.0f, h + 2.0f))) - kReach;
        int bx1 = int(std::ceil(px(x1, -2.0f, w + 2.0f))) + kReach;
        int by1 = int(std::ceil(px(y1, -2.0f, h + 2.0f))) + kReach;
        c.bounds = RectInt{bx0, by0, bx1 - bx0, by1 - by0}.Intersect(screen);
        if (c.clipped) c.bounds = c.bounds.Intersect(c.clip);
    }
    // A plain axis-aligned quad of opaque corners reaching past every edge fills every pixel
    // with its colour: what lies under it never shows.
    c.coversScreen = false;
    if (!c.texture && c.vertexCount == 4 && c.indexCount == 6 && x0 <= 0 && y0 <= 0 &&
        x1 >= float(width) && y1 >= float(height) &&
        (!c.clipped || c.clip.Intersect(screen) == screen)) {
        // Two triangles that split the quad along a diagonal: each has three corners, and the
        // two they share lie opposite each other.
        const int* i = indices.data() + c.firstIndex;
        auto corner = [&](int k) { return i[k] >= 0 && i[k] < 4; };
        bool split = corner(0) && corner(1) && corner(2) && corner(3) && corner(4) && corner(5);
        int shared = 0, a = -1, b = -1;
        for (int k = 0; split && k < 3; ++k)
            for (int m = 3; m < 6; ++m)
                if (i[k] == i[m]) ++shared, (a < 0 ? a : b) = i[k];
        split = split && shared == 2 && i[0] != i[1] && i[1] != i[2] && i[0] != i[2] &&
                i[3] != i[4] && i[4] != i[5] && i[3] != i[5] &&
                v[a].position.x != v[b].position.x && v[a].position.y != v[b].position.y;
        c.coversScreen = split;
        for (int k = 0; k < 4 && split; ++k) {
            const Vertex& p = v[k];
            if (p.a != 255 || (p.position.x != x0 && p.position.x != x1) ||
                (p.position.y != y0 && p.position.y != y1))
                c.coversScreen = false;
        }
    }
    c.texels = {};
    if (c.texture && c.vertexCount > 0) {
        float tw = float(c.texture->Width()), th = float(c.texture->Height());
        auto cl = [](float f) { return std::clamp(f, -1.0f, 2.0f); };
        // Linear filtering reads a texel beyond each edge.
        int tx0 = int(std::floor(cl(u0) * tw)) - 1, ty0 = int(std::floor(cl(v0) * th)) - 1;
        int tx1 = int(std::ceil(cl(u1) * tw)) + 1, ty1 = int(std::ceil(cl(v1) * th)) + 1;
        c.texels = {tx0, ty0, tx1 - tx0, ty1 - ty0};
    }
}

namespace {

// Whether the texture under a matched command changed where it samples since `before` drew.
bool TextureChangedUnder(const DrawCommand& before, const DrawCommand& now) {
    if (!now.texture || before.textureVersion == now.textureVersion) return false;
    std::optional<RectInt> changed = now.texture->ChangedSince(before.textureVersion);
    if (!changed) return true;
    return changed->Overlaps(before.texels) || changed->Overlaps(now.texels);
}

}  // namespace

std::size_t VisibleFrom(const RecordedFrame& frame) {
    for (std::size_t i = frame.commands.size(); i-- > 0;)
        if (frame.commands[i].coversScreen) return i;
    return 0;
}

void FindDamage(const RecordedFrame& before, const RecordedFrame& now, std::vector<RectInt>& out) {
    const auto& old = before.commands;
    const auto& cur = now.commands;
    const int oldFrom = int(VisibleFrom(before)), curFrom = int(VisibleFrom(now));
    // The old commands by hash, then place: one sorted list, kept for the next frame's use, where
    // a map of lists allocated twice per command every frame.
    static std::vector<std::pair<std::uint64_t, int>> where;
    where.clear();
    for (int i = oldFrom; i < int(old.size()); ++i) where.emplace_back(old[i].hash, i);
    std::sort(where.begin(), where.end());
    // The first old command with `hash` at or after `from`, or -1.
    auto next = [&](std::uint64_t hash, int from) {
        auto at = std::lower_bound(where.begin(), where.end(), std::make_pair(hash, from));
        return at != where.end() && at->first == hash ? at->second : -1;
    };
    auto damage = [&](const RectInt& r) {
        if (!r.Empty()) out.push_back(r);
    };

    int from = oldFrom;  // old commands before this are matched or given up
    for (int n = curFrom; n < int(cur.size()); ++n) {
        int k = next(cur[n].hash, from);
        if (k > from) {
            // Matching here gives up old[from, k). When a command that follows matches inside
            // that stretch, this one moved ahead in the order: leave it unmatched instead.
            int last = std::min(int(cur.size()), n + 1 + kLookAhead);
            for (int m = n + 1; m < last && k >= 0; ++m) {
                int j = next(cur[m].hash, from);
                if (j >= 0 && j < k) k = -1;
            }
        }
        if (k < 0) {
            damage(cur[n].bounds);
            continue;
        }
        for (int i = from; i < k; ++i) damage(old[i].bounds);
        if (TextureChangedUnder(old[k], cur[n])) {
            damage(old[k].bounds);
            damage(cur[n].bounds);
        }
        from = k + 1;
    }
    for (int i = from; i < int(old.size()); ++i) damage(old[i].bounds);
}

std::size_t CommonPrefix(const RecordedFrame& before, const RecordedFrame& now) {
    std::size_t n = std::min(before.commands.size(), now.commands.size()), i = 0;
    while (i < n && before.commands[i].hash == now.commands[i].hash &&
           !TextureChangedUnder(before.commands[i], now.commands[i]))
        ++i;
    return i;
}

}  // namespace engine
