// SDL_Renderer drawing: geometry batches, scissor, uploads and read-back.
#include "engine/backends/sdl/render/SdlRenderDevice.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/log/Log.h"

namespace engine::sdl {

// The engine's vertex is passed to SDL as is.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
SDL_Surface* NewSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                          SDL_PIXELFORMAT_RGBA32);
}
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool owned)
    : _renderer(renderer), _surface(surface), _owned(owned) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    DetectSoftware();
}

void SdlRenderDevice::DetectSoftware() {
    SDL_RendererInfo info{};
    _software = _surface != nullptr || (SDL_GetRendererInfo(_renderer, &info) == 0 &&
                                        (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        Log::Warning(std::string("Render: no accelerated renderer (") + SDL_GetError() +
                     "), using software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("Render: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr, true));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(int width, int height) {
    SDL_Surface* surface = NewSurface(width, height);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("Render: cannot create the offscreen surface: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface, true));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Borrow(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr, false));
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, upload] : _textures) SDL_DestroyTexture(upload.texture);
    if (!_owned) return;
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

bool SdlRenderDevice::ResizeOffscreen(int width, int height) {
    if (!_surface) return false;
    if (_surface->w == width && _surface->h == height) return true;
    SDL_Surface* surface = NewSurface(width, height);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("Render: cannot resize the offscreen surface: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    // Uploads belong to the old renderer.
    for (auto& [id, upload] : _textures) SDL_DestroyTexture(upload.texture);
    _textures.clear();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
    _renderer = renderer;
    _surface = surface;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    DetectSoftware();
    return true;
}

Vector2 SdlRenderDevice::OutputSize() const {
    int w = 0, h = 0;
    if (_surface) {
        w = _surface->w;
        h = _surface->h;
    } else {
        SDL_GetRendererOutputSize(_renderer, &w, &h);
    }
    return {float(w), float(h)};
}

void SdlRenderDevice::Clear(const Color& c) {
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                           Color::ToByte(c.a));
    SDL_RenderClear(_renderer);
}

void SdlRenderDevice::SetClip(const RectInt* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as "no clip"; a one-pixel rectangle off the target
    // keeps an empty mask empty.
    SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(_renderer, &r);
}

SDL_Texture* SdlRenderDevice::Prepare(const Texture& texture) {
    Upload& up = _textures[texture.Id()];
    const Image& px = texture.Pixels();
    if (up.texture && up.version == texture.Version()) return up.texture;
    if (up.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
        if (w != px.Width() || h != px.Height()) {
            SDL_DestroyTexture(up.texture);
            up.texture = nullptr;
        }
    }
    if (!up.texture) {
        up.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       px.Width(), px.Height());
        if (!up.texture) {
            Log::Error(std::string("Render: cannot create a texture: ") + SDL_GetError());
            _textures.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(up.texture, nullptr, px.Data(), px.Pitch());
    up.version = texture.Version();
    return up.texture;
}

void SdlRenderDevice::DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount, const Texture* texture) {
    SDL_Texture* tex = nullptr;
    if (texture && !texture->Pixels().IsEmpty()) {
        tex = Prepare(*texture);
        if (!tex) return;
    }
    if (_software) {
        // SDL's software renderer turns axis-aligned quads into blits and truncates their
        // position and size separately, which opens one-pixel seams between neighbouring
        // slices at fractional edges. Whole-pixel corners make neighbours meet exactly.
        _snapped.assign(vertices, vertices + vertexCount);
        for (Vertex& v : _snapped) {
            v.position.x = std::round(v.position.x);
            v.position.y = std::round(v.position.y);
        }
        vertices = _snapped.data();
    }
    SDL_RenderGeometry(_renderer, tex, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                       indices, indexCount);
}

void SdlRenderDevice::FreeReleased() {
    for (std::uint64_t id : Texture::TakeReleasedIds()) {
        auto it = _textures.find(id);
        if (it == _textures.end()) continue;
        SDL_DestroyTexture(it->second.texture);
        _textures.erase(it);
    }
}

void SdlRenderDevice::Present() {
    if (_owned && !_surface)
        SDL_RenderPresent(_renderer);
    else
        SDL_RenderFlush(_renderer);
    FreeReleased();
}

Image SdlRenderDevice::ReadPixels() {
    Vector2 size = OutputSize();
    Image out(int(size.x), int(size.y));
    if (out.IsEmpty()) return out;
    SDL_RenderFlush(_renderer);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Pitch()) !=
        0) {
        Log::Error(std::string("Render: cannot read the frame back: ") + SDL_GetError());
        return Image();
    }
    return out;
}

}  // namespace engine::sdl
