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
#include "engine/backends/sdl/render/ScaledPictures.h"
#include "engine/backends/sdl/render/SoftBlend.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameStats.h"
#include "engine/render/DrawPaths.h"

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
SDL_Surface* NewSurface(int width, int height, std::uint32_t format) {
    width = std::max(1, width);
    height = std::max(1, height);
    void* pixels = std::calloc(std::size_t(width) * std::size_t(height), 4);
    if (!pixels) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, format);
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
// The colour a texel gives under a modulation, as SDL's blitter works it out.
void Modulated(const std::uint8_t* texel, const std::uint8_t modulate[4], std::uint8_t out[4]) {
    for (int k = 0; k < 4; ++k) out[k] = std::uint8_t(unsigned(texel[k]) * modulate[k] / 255u);
}

// The pixels of `surface` (from its first) as our loops see them, in its byte order.
BlendTarget WholeTarget(SDL_Surface* surface) {
    const std::uint32_t f = surface->format->format;
    BlendTarget out;
    out.pixels = static_cast<std::uint8_t*>(surface->pixels);
    out.pitch = surface->pitch;
    out.blueFirst = f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
    out.hasAlpha = f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888;
    return out;
}
}  // namespace

HeldDraw SdlRenderDevice::SourceDraw(const Image& source, const SdlRect& r, const RectInt& dst,
                                     Stretch stretch, bool blueFirst, const Upload* upload) {
    auto texel = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(source.Data()) +
               std::ptrdiff_t(y) * source.Pitch() + std::ptrdiff_t(x) * 4;
    };
    HeldDraw d;
    d.dst = dst;
    std::memcpy(d.color, r.color, 4);
    // Copies read the upload itself where it is in the target's byte order.
    d.ordered = upload && upload->ordered && blueFirst;
    d.pitch = d.ordered ? upload->orderedPitch : source.Pitch();
    auto from = [&](int x, int y) {
        return d.ordered ? upload->ordered + std::ptrdiff_t(y) * d.pitch + std::ptrdiff_t(x) * 4
                         : texel(x, y);
    };
    const int fromX = r.sx + dst.x - r.x, fromY = r.sy + dst.y - r.y;
    switch (stretch) {
        case Stretch::None: {
            const bool white =
                r.color[0] == 255 && r.color[1] == 255 && r.color[2] == 255 && r.color[3] == 255;
            d.kind = white ? HeldDraw::Kind::Copy : HeldDraw::Kind::Modulated;
            d.source = from(fromX, fromY);
            break;
        }
        case Stretch::Solid:
            d.kind = HeldDraw::Kind::Fill;
            Modulated(texel(r.sx, r.sy), r.color, d.color);
            break;
        case Stretch::Rows:
            d.kind = HeldDraw::Kind::FillRows;
            d.ordered = false;
            d.source = texel(r.sx, fromY);
            d.pitch = source.Pitch();
            d.step = 0;
            break;
        case Stretch::Columns:
            // Every row draws the same source row.
            d.kind = HeldDraw::Kind::Modulated;
            d.source = from(fromX, r.sy);
            d.pitch = 0;
            break;
    }
    return d;
}

void SdlRenderDevice::DrawHeld() {
    DrawHeldNow();
    _holding = false;
}

void SdlRenderDevice::DrawSdl(SDL_Texture* texture, const SDL_Vertex* geometry, int vertexCount,
                              const int* indices, int indexCount, bool hold, int& heldBase) {
    if (!hold) {
        DrawHeldNow();
        SDL_RenderGeometry(_renderer, texture, geometry, vertexCount, indices, indexCount);
        return;
    }
    // The batch's vertices are held once, however many runs of it SDL draws.
    if (heldBase < 0) {
        heldBase = int(_sdlVertices.size());
        _sdlVertices.insert(_sdlVertices.end(), geometry, geometry + vertexCount);
    }
    // SDL looks at every vertex it is given (texture coordinates out of range draw wrapped):
    // each draw gets its own batch's.
    SdlDraw d{texture, heldBase, vertexCount, int(_sdlIndices.size()), indexCount, _clipped, _clip};
    _sdlIndices.insert(_sdlIndices.end(), indices, indices + indexCount);
    HeldDraw held;
    held.kind = HeldDraw::Kind::Foreign;
    held.foreign = int(_sdlDraws.size());
    _sdlDraws.push_back(d);
    _held.Add(held);
}

void SdlRenderDevice::ForgetHeld() {
    _held.Clear();
    _sdlDraws.clear();
    _sdlVertices.clear();
    _sdlIndices.clear();
}

void SdlRenderDevice::DrawHeldNow() {
    if (_held.Empty()) return;
    SDL_Surface* target = OwnTarget();
    if (!target) {  // held only while there is one: nothing left to draw them on
        ForgetHeld();
        return;
    }
    SDL_RenderFlush(_renderer);  // what SDL holds lands first
    _held.DrawAll(WholeTarget(target), target->w, target->h, [&](int n) {
        const SdlDraw& d = _sdlDraws[std::size_t(n)];
        SDL_Rect clip{d.clip.x, d.clip.y, d.clip.width, d.clip.height};
        if (clip.w <= 0 || clip.h <= 0) clip = {-10, -10, 1, 1};  // as SetClip keeps it empty
        SDL_RenderSetClipRect(_renderer, d.clipped ? &clip : nullptr);
        SDL_RenderGeometry(_renderer, d.texture, _sdlVertices.data() + d.firstVertex, d.vertexCount,
                           _sdlIndices.data() + d.firstIndex, d.indexCount);
        SDL_RenderFlush(_renderer);  // lands before the next of ours
    });
    if (!_sdlDraws.empty()) {
        SetClip(_clipped ? &_clip : nullptr);
        _sdlDraws.clear();
        _sdlVertices.clear();
        _sdlIndices.clear();
    }
}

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
    _window = _software && !_surface ? SDL_RenderGetWindow(_renderer) : nullptr;
#if defined(__SSE2__)
    _plainCopies = SDL_HasMMX() == SDL_TRUE;
#endif
    // Textures in the target's byte order: SDL then blends them with its dedicated loop
    // instead of converting every pixel of every draw.
    _textureFormat = SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* target = _surface ? _surface : _window ? SDL_GetWindowSurface(_window) : nullptr;
    // Byte orders as a little-endian machine lays the formats out (SendPixels swaps R and B).
    if (!target || SDL_BYTEORDER != SDL_LIL_ENDIAN) return;
    switch (target->format->format) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888:
            _textureFormat = SDL_PIXELFORMAT_ARGB8888;
            break;
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888:
            _textureFormat = SDL_PIXELFORMAT_ABGR8888;
            break;
        default:
            break;
    }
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

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(int width, int height,
                                                            std::uint32_t format) {
    SDL_Surface* surface = NewSurface(width, height, format);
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
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, _textureFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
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
    ForgetHeld();
    if (_inPicture) EndPicture();
    FreePicture();
    for (auto& [id, upload] : _textures) DestroyTexture(upload.texture);
    if (!_owned) return;
    SDL_DestroyRenderer(_renderer);
    if (_surface) FreeSurface(_surface);
}

bool SdlRenderDevice::ResizeOffscreen(int width, int height) {
    if (!_surface) return false;
    if (_surface->w == width && _surface->h == height) return true;
    SDL_Surface* surface = NewSurface(width, height, _surface->format->format);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("Render: cannot resize the offscreen surface: ") + SDL_GetError());
        if (surface) FreeSurface(surface);
        return false;
    }
    // Uploads belong to the old renderer.
    ForgetHeld();
    if (_inPicture) EndPicture();
    FreePicture();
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

bool SdlRenderDevice::BeginPicture(int width, int height) {
    if (_inPicture || width <= 0 || height <= 0) return false;
    DrawHeldNow();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return false;
    if (_picture) {
        int w = 0, h = 0;
        SDL_QueryTexture(_picture, nullptr, nullptr, &w, &h);
        if (w != width || h != height) FreePicture();
    }
    if (!_picture) {
        // The byte order of the uploads it draws from, as an offscreen surface has its own:
        // SDL then blends with the same loops and rounding, not with its converting ones.
        _picture =
            SDL_CreateTexture(_renderer, _textureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!_picture) return false;
    }
    if (SDL_SetRenderTarget(_renderer, _picture) != 0) return false;
    _inPicture = true;
    _screenClipped = _clipped;
    _screenClip = _clip;
    _clipped = false;
    return true;
}

void SdlRenderDevice::EndPicture() {
    if (!_inPicture) return;
    _inPicture = false;
    SDL_SetRenderTarget(_renderer, nullptr);
    SetClip(_screenClipped ? &_screenClip : nullptr);
}

void SdlRenderDevice::FreePicture() {
    if (_inPicture || !_picture) return;
    SDL_DestroyTexture(_picture);
    _picture = nullptr;
}

Vector2 SdlRenderDevice::OutputSize() const {
    int w = 0, h = 0;
    if (_inPicture) {
        SDL_QueryTexture(_picture, nullptr, nullptr, &w, &h);
    } else if (_surface) {
        w = _surface->w;
        h = _surface->h;
    } else {
        SDL_GetRendererOutputSize(_renderer, &w, &h);
    }
    return {float(w), float(h)};
}

void SdlRenderDevice::Clear(const Color& c) {
    DrawHeldNow();
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                           Color::ToByte(c.a));
    SDL_RenderClear(_renderer);
}

void SdlRenderDevice::ClearRect(const RectInt& rect, const Color& c) {
    if (rect.Empty()) return;
    DrawHeldNow();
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
    DrawHeldNow();  // held copies may read the upload about to change
    if (up.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
        if (w != px.Width() || h != px.Height()) {
            DestroyTexture(up.texture);
            up = Upload{};
        }
    }
    if (up.texture) {
        // A page that gained a picture: upload only the rows and columns that changed.
        if (std::optional<RectInt> changed = texture.ChangedSince(up.version)) {
            if (changed->width > 0 && changed->height > 0) {
                SendPixels(up.texture, px, &*changed);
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
        // The software renderer keeps a streaming texture's pixels in a surface of its own,
        // which a lock hands out and which lives as long as the texture: uploaded in the
        // target's byte order, our copies read it as it is instead of swapping each pixel.
        void* pixels = nullptr;
        int pitch = 0;
        if (_software && _textureFormat == SDL_PIXELFORMAT_ARGB8888 &&
            SDL_LockTexture(up.texture, nullptr, &pixels, &pitch) == 0) {
            up.ordered = static_cast<const std::uint8_t*>(pixels);
            up.orderedPitch = pitch;
            SDL_UnlockTexture(up.texture);
        }
    }
    SendPixels(up.texture, px, nullptr);
    up.version = texture.Version();
    return up.texture;
}

void SdlRenderDevice::SendPixels(SDL_Texture* texture, const Image& px, const RectInt* rect) {
    RectInt all{0, 0, px.Width(), px.Height()};
    const RectInt& r = rect ? *rect : all;
    SDL_Rect area{r.x, r.y, r.width, r.height};
    const auto* start = static_cast<const std::uint8_t*>(px.Data()) +
                        std::size_t(r.y) * std::size_t(px.Pitch()) + std::size_t(r.x) * 4u;
    if (_textureFormat != SDL_PIXELFORMAT_ARGB8888) {
        SDL_UpdateTexture(texture, &area, start, px.Pitch());
        return;
    }
    // Converted once here, straight into the texture's own pixels.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &area, &pixels, &pitch) != 0) {
        Log::Error(std::string("Render: cannot update a texture: ") + SDL_GetError());
        return;
    }
    for (int y = 0; y < r.height; ++y)
        SwapRedBlue(start + std::ptrdiff_t(y) * px.Pitch(),
                    static_cast<std::uint8_t*>(pixels) + std::ptrdiff_t(y) * pitch, r.width);
    SDL_UnlockTexture(texture);
}

const Vertex* SdlRenderDevice::ToStoredRows(const Vertex* vertices, int vertexCount,
                                            const Texture& texture) {
    if (texture.StoredRows() >= texture.Height()) return vertices;
    // The upload holds the stored rows only; both heights are powers of two (atlas pages), so
    // the scaled coordinates are exact.
    if (vertices != _snapped.data()) _snapped.assign(vertices, vertices + vertexCount);
    const float rows = float(texture.Height()) / float(texture.StoredRows());
    for (Vertex& v : _snapped) v.uv.y *= rows;
    return _snapped.data();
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
        if (tex) vertices = ToStoredRows(vertices, vertexCount, *texture);
        DrawSoftware(vertices, vertexCount, indices, indexCount, texture, tex);
        return;
    }
    if (tex) vertices = ToStoredRows(vertices, vertexCount, *texture);
    SDL_RenderGeometry(_renderer, tex, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                       indices, indexCount);
}

SDL_Surface* SdlRenderDevice::OwnTarget() const {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    // A picture (BeginPicture) is SDL's target texture: SDL draws it.
    if (!_ownBlending || !_software || _inPicture) return nullptr;
    SDL_Surface* s = _surface ? _surface : _window ? SDL_GetWindowSurface(_window) : nullptr;
    if (!s || !s->pixels || SDL_MUSTLOCK(s)) return nullptr;
    switch (s->format->format) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888:
            break;
        default:
            return nullptr;
    }
    // Our rectangles are the target's pixels only without a viewport offset or a scale.
    SDL_Rect view{};
    SDL_RenderGetViewport(_renderer, &view);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    if (view.x != 0 || view.y != 0 || sx != 1.0f || sy != 1.0f) return nullptr;
    return s;
#else
    return nullptr;
#endif
}

void SdlRenderDevice::DrawSoftware(const Vertex* vertices, int vertexCount, const int* indices,
                                   int indexCount, const Texture* texture, SDL_Texture* tex) {
    SDL_Surface* target = OwnTarget();
    const auto* geometry = reinterpret_cast<const SDL_Vertex*>(vertices);
    // A picture's draws are not the screen's: they are not counted with its paths.
    if (!target && (!DrawPaths::Counting() || _inPicture)) {
        SDL_RenderGeometry(_renderer, tex, geometry, vertexCount, indices, indexCount);
        return;
    }
    Vector2 size = OutputSize();
    RectInt bounds{0, 0, int(size.x), int(size.y)};
    if (_clipped) bounds = _clip.Intersect(bounds);
    const BlendTarget out = target ? WholeTarget(target) : BlendTarget{};
    const Image* source = tex ? &texture->Pixels() : nullptr;
    const Upload* upload = nullptr;
    if (source) {
        auto it = _textures.find(texture->Id());
        if (it != _textures.end() && it->second.texture == tex) upload = &it->second;
    }
    // SDL pairs triangles into rectangles from the start of each call, as we walk them here:
    // a call resumed after a rectangle drawn here pairs the rest as the whole batch would.
    const bool hold = _holding && target;  // held draws need our own target
    int handed = 0, heldBase = -1;
    auto handOver = [&](int end) {
        if (end <= handed) return;
        DrawSdl(tex, geometry, vertexCount, indices + handed, end - handed, hold, heldBase);
        handed = end;
    };
    SdlRect r;
    for (int at = 0; at + 2 < indexCount;) {
        if (at + 5 < indexCount &&
            FindSdlRect(vertices, vertexCount, indices, at, source ? texture : nullptr, r)) {
            RectInt dst = RectInt{r.x, r.y, r.w, r.h}.Intersect(bounds);
            const bool white =
                r.color[0] == 255 && r.color[1] == 255 && r.color[2] == 255 && r.color[3] == 255;
            DrawPath path =
                source ? (r.OneToOne()
                              ? (white ? DrawPath::BlendedCopy : DrawPath::ModulatedCopy)
                              : (white ? DrawPath::ScaledCopy : DrawPath::ScaledModulatedCopy))
                       : (r.color[3] == 255 ? DrawPath::OpaqueFill : DrawPath::BlendedFill);
            // A tinted stretch of alike texels is lines of one colour each: SDL's linear
            // stretch leaves alike texels as they are, so it blends what a fill would.
            Stretch stretch = Stretch::None;
            if (target && path == DrawPath::ScaledModulatedCopy) {
                bool rows = SourceAlike(*texture, r, false),
                     columns = SourceAlike(*texture, r, true);
                if (rows && columns)
                    stretch = Stretch::Solid;
                else if (rows && r.sh == r.h)
                    stretch = Stretch::Rows;
                else if (columns && r.sw == r.w)
                    stretch = Stretch::Columns;
                if (stretch != Stretch::None)
                    path = stretch == Stretch::Columns ? DrawPath::ModulatedCopy
                                                       : DrawPath::BlendedFill;
            }
            // SDL's dedicated loop for plain copies is the one BlendCopy follows where SDL
            // finds MMX (every x86-64); elsewhere it picks another. A scaled copy that SDL
            // would draw whole (not cut by the clip) is its stretch, kept, drawn as a copy.
            const Image* stretched = nullptr;
            if (target && source && stretch == Stretch::None && !r.OneToOne() &&
                (!white || _plainCopies) && dst == RectInt{r.x, r.y, r.w, r.h})
                stretched = _scaled.Get(*source, texture->Id(), texture->Version(),
                                        RectInt{r.sx, r.sy, r.sw, r.sh}, r.w, r.h);
            const bool own =
                target && (path == DrawPath::ModulatedCopy || !source || stretch != Stretch::None ||
                           (path == DrawPath::BlendedCopy && _plainCopies) || stretched);
            if (!own) DrawPaths::Add(path, dst.Empty() ? 0.0 : double(dst.Area()));
            if (own) {
                handOver(at);
                handed = at + 6;
                // A fill of alpha 0 leaves every pixel as it was.
                if (!dst.Empty() && (source || r.color[3] > 0)) {
                    HeldDraw d;
                    if (stretched) {
                        SdlRect one = r;  // the stretch drawn one texel a pixel
                        one.sx = one.sy = 0, one.sw = r.w, one.sh = r.h;
                        d = SourceDraw(*stretched, one, dst, Stretch::None, out.blueFirst);
                    } else if (source) {
                        d = SourceDraw(*source, r, dst, stretch, out.blueFirst, upload);
                        // A copy one texel a pixel paints its source's opaque middle over
                        // anything, when its tint is opaque. A plain copy keeps nothing of
                        // the target under alpha 254 either (it floors d * 1 / 256).
                        if (stretch == Stretch::None && r.OneToOne() && r.color[3] == 255) {
                            const std::uint8_t least = d.kind == HeldDraw::Kind::Copy ? 254 : 255;
                            RectInt inside =
                                _opaque.Inside(*texture, {r.sx, r.sy, r.w, r.h}, least);
                            inside.x += r.x - r.sx, inside.y += r.y - r.sy;
                            d.opaque = inside.Intersect(dst);
                        }
                    } else {
                        d.dst = dst;
                        std::memcpy(d.color, r.color, 4);
                    }
                    if (d.kind == HeldDraw::Kind::Fill && d.color[3] == 255)
                        d.opaque = dst;
                    else if (stretch == Stretch::Rows || stretch == Stretch::Columns)
                        d.opaque = OpaqueLines(d);
                    d.path = path;
                    if (_holding) {
                        _held.Add(d);
                    } else {
                        SDL_RenderFlush(_renderer);  // what SDL holds lands first
                        DrawPart(d, dst, out);
                    }
                }
            }
            at += 6;
            continue;
        }
        if (DrawPaths::Counting()) {
            float lx = 1e9f, ly = 1e9f, hx = -1e9f, hy = -1e9f;
            for (int k = 0; k < 3; ++k) {
                int id = indices[at + k];
                if (id < 0 || id >= vertexCount) continue;
                const Vector2& p = vertices[id].position;
                lx = std::min(lx, p.x), ly = std::min(ly, p.y);
                hx = std::max(hx, p.x), hy = std::max(hy, p.y);
            }
            if (hx > lx && hy > ly) {
                RectInt box{int(lx), int(ly), int(std::ceil(hx)) - int(lx),
                            int(std::ceil(hy)) - int(ly)};
                box = box.Intersect(bounds);
                if (!box.Empty()) DrawPaths::Add(DrawPath::Triangles, 0.5 * double(box.Area()));
            }
        }
        at += 3;
    }
    handOver(indexCount);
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
    DrawHeldNow();
    _scaled.EndFrame();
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
    DrawHeldNow();
    SDL_RenderFlush(_renderer);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Pitch()) !=
        0) {
        Log::Error(std::string("Render: cannot read the frame back: ") + SDL_GetError());
        return Image();
    }
    return out;
}

double SdlRenderDevice::MeasureScreenCopyMs(int repeats) {
    DrawHeldNow();
    Vector2 size = OutputSize();
    int w = std::max(1, int(size.x)), h = std::max(1, int(size.y));
    SDL_Texture* tex = SDL_CreateTexture(_renderer, _textureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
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

bool SdlRenderDevice::SaveLayer() {
    SDL_Surface* s = !_software || _inPicture ? nullptr
                     : _surface               ? _surface
                                              : SDL_GetWindowSurface(_window);
    if (!s || !s->pixels || SDL_MUSTLOCK(s)) return false;
    DrawHeldNow();
    SDL_RenderFlush(_renderer);  // what SDL holds lands in the copy too
    std::size_t bytes = std::size_t(s->pitch) * std::size_t(s->h);
    if (!_layer || _layerPitch != s->pitch || _layerHeight != s->h)
        _layer = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
    std::memcpy(_layer.get(), s->pixels, bytes);
    _layerWidth = s->w, _layerHeight = s->h, _layerPitch = s->pitch;
    _layerFormat = s->format->format;
    return true;
}

bool SdlRenderDevice::RestoreLayer() {
    SDL_Surface* s = !_software || _inPicture ? nullptr
                     : _surface               ? _surface
                                              : SDL_GetWindowSurface(_window);
    if (!_layer || !s || !s->pixels || SDL_MUSTLOCK(s) || s->w != _layerWidth ||
        s->h != _layerHeight || s->pitch != _layerPitch || s->format->format != _layerFormat)
        return false;
    ForgetHeld();  // all of it is copied over
    SDL_RenderFlush(_renderer);
    std::memcpy(s->pixels, _layer.get(), std::size_t(_layerPitch) * std::size_t(_layerHeight));
    return true;
}

void SdlRenderDevice::DropLayer() {
    _layer.reset();
    _layerWidth = _layerHeight = _layerPitch = 0;
}

}  // namespace engine::sdl
