// Texture ids: unique over the run, so a renderer's upload cache can key on them.
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
std::atomic<std::size_t> liveCount{0};
std::atomic<std::size_t> liveBytes{0};

std::size_t BytesOf(const Image& image) {
    return std::size_t(image.Pitch()) * std::size_t(image.Height());
}

// Never destroyed: textures held by static caches die after ordinary statics.
std::vector<std::uint64_t>& Released() {
    static auto* ids = new std::vector<std::uint64_t>();
    return *ids;
}
}  // namespace

Texture::Texture(Image pixels) : _id(nextId++), _pixels(std::move(pixels)) {
    _height = _pixels.Height();
    _countedBytes = BytesOf(_pixels);
    ++liveCount;
    liveBytes += _countedBytes;
}

Texture::Texture(Image pixels, int height) : Texture(std::move(pixels)) {
    _height = std::max(_height, height);
}

void Texture::StoreRows(int rows) {
    rows = std::min(rows, _height);
    if (rows <= StoredRows()) return;
    Image taller(Width(), rows);
    taller.Blit(_pixels, 0, 0);
    _pixels = std::move(taller);
    liveBytes += BytesOf(_pixels) - _countedBytes;
    _countedBytes = BytesOf(_pixels);
    // No texel changed, so no picture drawn from it did; the new version sends renderers to
    // upload the new size.
    EditPixels(RectInt{});
}

Texture::~Texture() {
    Released().push_back(_id);
    --liveCount;
    liveBytes -= _countedBytes;
}

std::size_t Texture::LiveCount() {
    return liveCount;
}

std::size_t Texture::LiveBytes() {
    return liveBytes;
}

Image& Texture::EditPixels(const RectInt& region) {
    ++_version;
    int x0 = std::clamp(region.x, 0, Width()), y0 = std::clamp(region.y, 0, StoredRows());
    int x1 = std::clamp(region.x + region.width, x0, Width());
    int y1 = std::clamp(region.y + region.height, y0, StoredRows());
    if (_edits.size() == KeptEdits) _edits.erase(_edits.begin());
    _edits.push_back({_version, {x0, y0, x1 - x0, y1 - y0}});
    return _pixels;
}

std::optional<RectInt> Texture::ChangedSince(std::uint64_t version) const {
    if (version >= _version) return RectInt{};
    // Each version past `version` must be one of the kept edits.
    if (_edits.empty() || _edits.front().version > version + 1) return std::nullopt;
    int x0 = Width(), y0 = Height(), x1 = 0, y1 = 0;
    for (const Edit& e : _edits) {
        if (e.version <= version || e.region.width <= 0 || e.region.height <= 0) continue;
        x0 = std::min(x0, e.region.x);
        y0 = std::min(y0, e.region.y);
        x1 = std::max(x1, e.region.x + e.region.width);
        y1 = std::max(y1, e.region.y + e.region.height);
    }
    if (x1 <= x0 || y1 <= y0) return RectInt{};
    return RectInt{x0, y0, x1 - x0, y1 - y0};
}

std::vector<std::uint64_t> Texture::TakeReleasedIds() {
    std::vector<std::uint64_t> out;
    out.swap(Released());
    return out;
}

}  // namespace engine
