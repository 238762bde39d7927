// See ScaledPictures.h.
#include "engine/backends/sdl/render/ScaledPictures.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/log/Log.h"

namespace engine::sdl {

// Stretches part of a picture through SDL and keeps the results across frames under a byte budget.
// In Get, a key's first request is only noted in _seen, the second makes the picture and moves the
// key to _entries, and later ones return what is kept. Each hit stamps the current frame, which
// LetOldestGo and EndFrame use to choose what to drop. _bytes has to follow every picture added or
// removed.
Image StretchLinear(const Image& source, const RectInt& from, int width, int height) {
    if (source.IsEmpty() || width <= 0 || height <= 0 || from.Empty() ||
        RectInt{0, 0, source.Width(), source.Height()}.Intersect(from) != from)
        return Image();
    // SDL only reads the source; its surface type wants a mutable pointer.
    SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source.Data()),
                                                         source.Width(), source.Height(), 32,
                                                         source.Pitch(), SDL_PIXELFORMAT_RGBA32);
    Image out(width, height);
    // This surface wraps out's memory without owning it, so the stretch writes straight into `out`
    // and freeing the surface leaves the pixels alone.
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.Data(), width, height, 32, out.Pitch(),
                                                         SDL_PIXELFORMAT_RGBA32);
    SDL_Rect area{from.x, from.y, from.width, from.height};
    bool done = in && to && SDL_SoftStretchLinear(in, &area, to, nullptr) == 0;
    if (!done) Log::Warning(std::string("Render: cannot stretch a picture: ") + SDL_GetError());
    if (in) SDL_FreeSurface(in);
    if (to) SDL_FreeSurface(to);
    return done ? out : Image();
}

const Image* ScaledPictures::Get(const Image& source, std::uint64_t id, std::uint64_t version,
                                 const RectInt& from, int width, int height) {
    // The version is part of the key, so an edited texture misses its old pictures, which then age
    // out.
    Key key{id, version, from.x, from.y, from.width, from.height, width, height};
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastFrame = _frame;
        // A stretch SDL refused stays SDL's to draw, without asking (and logging) again.
        return it->second.picture.IsEmpty() ? nullptr : &it->second.picture;
    }
    // A size drawn once may be a step of an animation: kept from its second draw on.
    auto [seen, first] = _seen.try_emplace(key, _frame);
    if (first) return nullptr;
    _seen.erase(seen);
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4u;
    // A 128 x 128 picture takes 65536 bytes, so sixteen of them fill the budget.
    while (_bytes + bytes > kBudgetBytes && LetOldestGo()) {
    }
    if (_bytes + bytes > kBudgetBytes) return nullptr;
    Image stretched = StretchLinear(source, from, width, height);
    if (stretched.IsEmpty()) {
        _entries.emplace(key, Entry{Image(), _frame});
        return nullptr;
    }
    _bytes += bytes;
    // Map entries stay put when others are added, so the pointer holds until this entry is erased.
    return &_entries.emplace(key, Entry{std::move(stretched), _frame}).first->second.picture;
}

bool ScaledPictures::LetOldestGo() {
    auto oldest = _entries.end();
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        // Pictures used this frame are spared, because held draws may still point into their
        // pixels.
        if (it->second.lastFrame < _frame &&
            (oldest == _entries.end() || it->second.lastFrame < oldest->second.lastFrame))
            oldest = it;
    }
    if (oldest == _entries.end()) return false;
    _bytes -=
        std::size_t(oldest->second.picture.Pitch()) * std::size_t(oldest->second.picture.Height());
    _entries.erase(oldest);
    return true;
}

void ScaledPictures::EndFrame() {
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A picture last drawn in frame 10 stays through frame 130 and goes when _frame becomes
        // 131.
        if (_frame - it->second.lastFrame > kKeptFrames) {
            _bytes -=
                std::size_t(it->second.picture.Pitch()) * std::size_t(it->second.picture.Height());
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_seen, [&](const auto& s) { return _frame - s.second > kKeptFrames; });
}

}  // namespace engine::sdl
