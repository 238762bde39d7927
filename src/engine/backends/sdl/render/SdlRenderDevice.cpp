// SDL_Renderer drawing: geometry batches, scissor, uploads and read-back.
#include "engine/backends/sdl/render/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backends/sdl/render/BlitQuads.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameStats.h"

namespace engine::sdl {

// The engine's vertex is passed to SDL as is.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
// The offscreen target's pixels come zeroed from calloc, which maps fresh pages for a block
// this large without touching them: a headless run draws only the frames it captures, and a
// run that captures none never makes the target resident (8 MB at 1080x1920).
SDL_Surface* NewSurface(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    void* pixels = std::calloc(std::size_t(width) * std::size_t(height), 4);
    if (!pixels) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) std::free(pixels);
    return surface;
}

std::size_t liveUploads = 0;
std::size_t liveUploadBytes = 0;

std::size_t TextureBytes(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return std::size_t(w) * std::size_t(h) * 4u;
}

void FreeSurface(SDL_Surface* surface) {
    void* pixels = surface->pixels;
    SDL_FreeSurface(surface);
    std::free(pixels);
}

// A Linux desktop without a render node has no GPU: GL there is Mesa's software rasteriser.
bool HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// The GL driver behind an SDL renderer is a software rasteriser (llvmpipe, softpipe, swrast).
bool OnSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* raw = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!raw) return false;
    std::string name(reinterpret_cast<const char*>(raw));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}
}  // namespace

RendererChoice ParseRendererChoice(const std::string& name) {
    if (name == "gpu") return RendererChoice::Gpu;
    if (name == "software") return RendererChoice::Software;
    return RendererChoice::Auto;
}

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

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window,
                                                            RendererChoice choice) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    bool software = choice == RendererChoice::Software;
    if (choice == RendererChoice::Auto && !HasGpuDevice()) {
        Log::Info("Render: no GPU device, drawing with the software renderer");
        software = true;
    }
    SDL_Renderer* renderer =
        software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && choice == RendererChoice::Auto && OnSoftwareGl(renderer)) {
        Log::Info("Render: GL runs on a software rasteriser, drawing with the software renderer");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        software = true;
    }
    if (!renderer && !software) {
        Log::Warning(std::string("Render: no accelerated renderer (") + SDL_GetError() +
                     "), using software");
    }
    if (!renderer) {
        // SDL would put the software renderer's picture on screen through a GL texture, which
        // loads the GL driver all the same; the window's own framebuffer needs none.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
        if (surface) FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface, true));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Borrow(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr, false));
}

std::size_t SdlRenderDevice::LiveUploads() {
    return liveUploads;
}

std::size_t SdlRenderDevice::LiveUploadBytes() {
    return liveUploadBytes;
}

SDL_Texture* SdlRenderDevice::NewTexture(int width, int height) {
    // Streaming, not static: SDL's software renderer run-length encodes a static texture
    // and, on every later update, decodes it and encodes it again through a scratch buffer
    // of about 4.6 times the texture (19 MB for an atlas page).
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return nullptr;
    ++liveUploads;
    liveUploadBytes += TextureBytes(texture);
    return texture;
}

void SdlRenderDevice::DestroyTexture(SDL_Texture* texture) {
    if (!texture) return;
    --liveUploads;
    liveUploadBytes -= TextureBytes(texture);
    SDL_DestroyTexture(texture);
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, upload] : _textures) DestroyTexture(upload.texture);
    if (!_owned) return;
    SDL_DestroyRenderer(_renderer);
    if (_surface) FreeSurface(_surface);
}

bool SdlRenderDevice::ResizeOffscreen(int width, int height) {
    if (!_surface) return false;
    if (_surface->w == width && _surface->h == height) return true;
    SDL_Surface* surface = NewSurface(width, height);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("Render: cannot resize the offscreen surface: ") + SDL_GetError());
        if (surface) FreeSurface(surface);
        return false;
    }
    // Uploads belong to the old renderer.
    for (auto& [id, upload] : _textures) DestroyTexture(upload.texture);
    _textures.clear();
    SDL_DestroyRenderer(_renderer);
    FreeSurface(_surface);
    _renderer = renderer;
    _surface = surface;
    _clipped = false;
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

void SdlRenderDevice::ClearRect(const RectInt& rect, const Color& c) {
    if (rect.Empty()) return;
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                           Color::ToByte(c.a));
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRect(_renderer, &r);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

bool SdlRenderDevice::CutsExactly(const Vertex* vertices, int vertexCount, const int* indices,
                                  int indexCount, const Texture* texture) const {
    return !_software || BatchCutsExactly(vertices, vertexCount, indices, indexCount, texture);
}

void SdlRenderDevice::SetClip(const RectInt* clip) {
    _clipped = clip != nullptr;
    if (clip) _clip = *clip;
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
            DestroyTexture(up.texture);
            up.texture = nullptr;
        }
    }
    if (up.texture) {
        // A page that gained a picture: upload only the rows and columns that changed.
        if (std::optional<RectInt> changed = texture.ChangedSince(up.version)) {
            if (changed->width > 0 && changed->height > 0) {
                SDL_Rect r{changed->x, changed->y, changed->width, changed->height};
                const auto* start = static_cast<const std::uint8_t*>(px.Data()) +
                                    std::size_t(changed->y) * std::size_t(px.Pitch()) +
                                    std::size_t(changed->x) * 4u;
                SDL_UpdateTexture(up.texture, &r, start, px.Pitch());
                ++_partialUploads;
            }
            up.version = texture.Version();
            return up.texture;
        }
    }
    if (!up.texture) {
        up.texture = NewTexture(px.Width(), px.Height());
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
        if (tex) {
            // Stretched strips are cut here, so SDL never resamples a cut one.
            Vector2 size = OutputSize();
            RectInt screen{0, 0, int(size.x), int(size.y)};
            _cutIndices.assign(indices, indices + indexCount);
            CutStretchedQuads(_snapped, _cutIndices, *texture,
                              _clipped ? _clip.Intersect(screen) : screen);
            indices = _cutIndices.data();
            indexCount = int(_cutIndices.size());
            if (indexCount == 0) return;
        }
    }
    SDL_RenderGeometry(_renderer, tex, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                       indices, indexCount);
}

void SdlRenderDevice::FreeReleased() {
    // A device that never uploaded (the platform's, beside the one that draws) leaves the ids
    // to the one holding the uploads.
    if (_textures.empty()) return;
    for (std::uint64_t id : Texture::TakeReleasedIds()) {
        auto it = _textures.find(id);
        if (it == _textures.end()) continue;
        DestroyTexture(it->second.texture);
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

double SdlRenderDevice::MeasureScreenCopyMs(int repeats) {
    Vector2 size = OutputSize();
    int w = std::max(1, int(size.x)), h = std::max(1, int(size.y));
    SDL_Texture* tex =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) return 0.0;
    // Any picture will do; a plain grey keeps the copy honest (no all-zero shortcuts).
    std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h), 0xff808080u);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    std::uint32_t probe = 0;
    SDL_Rect corner{0, 0, 1, 1};
    std::vector<double> costs;
    for (int i = 0; i <= std::max(1, repeats); ++i) {
        double start = FrameStats::ThreadCpuSeconds();
        SDL_RenderCopy(_renderer, tex, nullptr, nullptr);
        // Reading one pixel back waits until the copy is really done.
        SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &probe, 4);
        if (i > 0) costs.push_back((FrameStats::ThreadCpuSeconds() - start) * 1000.0);
    }
    SDL_DestroyTexture(tex);
    std::sort(costs.begin(), costs.end());
    return costs[costs.size() / 2];
}

std::string SdlRenderDevice::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

}  // namespace engine::sdl
