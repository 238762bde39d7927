// The render device over SDL_Renderer: a window's renderer, or the software renderer over an
// offscreen surface for headless runs, so both draw the same pixels through SDL_RenderGeometry.
// Textures upload on first use, again when their version moves, and are freed when the engine
// texture goes away.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/render/BlitQuads.h"
#include "engine/backends/sdl/render/HeldDraws.h"
#include "engine/backends/sdl/render/OpaqueAreas.h"
#include "engine/backends/sdl/render/ScaledPictures.h"
#include "engine/backends/sdl/render/SoftBlend.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/Vertex.h"

namespace engine::sdl {

// How a window draws. Auto takes SDL's accelerated renderer on a real GPU and the software
// renderer where GL would only run on a software rasteriser (no GPU): that one draws the same
// pixels at a fraction of the CPU and memory.
enum class RendererChoice { Auto, Gpu, Software };
// "auto", "gpu", "software"; anything else is Auto.
RendererChoice ParseRendererChoice(const std::string& name);

class SdlRenderDevice : public IRenderDevice {
public:
    // A renderer for `window` (accelerated when available, else software); null on failure,
    // with a log line.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window,
                                                      RendererChoice choice = RendererChoice::Auto);
    // An offscreen surface of `width` x `height` pixels (RGBA, or another 32-bit `format`
    // such as a window's) drawn by SDL's software renderer; needs no display.
    static std::unique_ptr<SdlRenderDevice> Offscreen(
        int width, int height, std::uint32_t format = SDL_PIXELFORMAT_RGBA32);
    // Draws through a renderer someone else owns and presents (the platform's window or
    // offscreen target); Present only flushes.
    static std::unique_ptr<SdlRenderDevice> Borrow(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    Vector2 OutputSize() const override;
    void Clear(const Color& color) override;
    void ClearRect(const RectInt& rect, const Color& color) override;
    // SDL's software renderer draws into a surface (the window's or ours) that keeps its
    // pixels across presents; an accelerated renderer's back buffer is undefined after one.
    bool KeepsContents() const override { return _software; }
    // The software renderer turns textured quads into blits; a scaled blit that is cut
    // resamples from a rounded source, so only copies at one texel a pixel and uniformly
    // stretched quads (which DrawTriangles cuts itself) cut exactly (BlitQuads.h).
    bool CutsExactly(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                     const Texture* texture) const override;
    // A plain quad is a rectangle fill there, exact under any clip and cheaper than a
    // stretched texel.
    bool PrefersTexturedFills() const override { return !_software; }
    void SetClip(const RectInt* clip) override;
    void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       const Texture* texture) override;
    // The software renderer's target copied aside and back (a screen's bytes while held).
    bool SaveLayer() override;
    bool RestoreLayer() override;
    void DropLayer() override;
    bool HoldsLayer() const { return _layer != nullptr; }
    // Our own draws into the target are held until DrawHeld (or anything else that needs them
    // drawn: SDL's own draws, an upload, a read), and what a later one of them covers
    // opaquely is not drawn (HeldDraws).
    void HoldDraws() override { _holding = true; }
    void DrawHeld() override;
    void Present() override;
    Image ReadPixels() override;

    // Draws into a `width` x `height` picture of the device's own instead of its target until
    // EndPicture, with the same uploads (the picture composer, so pages are not uploaded
    // twice); OutputSize and ReadPixels then speak of the picture. False when the renderer
    // cannot draw into textures. The screen's clip is as it was after EndPicture.
    bool BeginPicture(int width, int height);
    void EndPicture();
    // Frees the picture kept for the next BeginPicture.
    void FreePicture();
    bool HoldsPicture() const { return _picture != nullptr; }

    // Offscreen only: a new surface of another size (the --window option, a resize).
    bool ResizeOffscreen(int width, int height);
    bool IsOffscreen() const { return _surface != nullptr; }
    SDL_Renderer* Renderer() const { return _renderer; }
    std::size_t UploadedTextureCount() const { return _textures.size(); }
    // SDL textures alive over every device and their pixel bytes (developer diagnostics).
    static std::size_t LiveUploads();
    static std::size_t LiveUploadBytes();
    // Uploads that sent only the changed part of a texture.
    std::size_t PartialUploadCount() const { return _partialUploads; }
    // The benchmark's yardstick: the median main-thread CPU milliseconds of copying one
    // full-screen opaque texture to the target (and waiting for it), over `repeats` copies;
    // the texture is in the format the device uploads in (TextureFormat), as the game's are.
    // Leaves the target's content undefined.
    double MeasureScreenCopyMs(int repeats);
    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string RendererName() const;
    // Software only: whether this device draws its copies and fills itself, into the target's
    // pixels (SoftBlend), instead of through SDL's slower blitter. The same bytes either way;
    // on by default, off to compare.
    void SetOwnBlending(bool on) { _ownBlending = on; }
    // Scaled pictures kept stretched (ScaledPictures), for tests.
    std::size_t KeptStretches() const { return _scaled.Count(); }
    // The pixel format textures are uploaded in: the target's byte order, so blits need no
    // per-pixel conversion.
    std::uint32_t TextureFormat() const { return _textureFormat; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        // The software renderer's own pixels of the texture when they are in the target's
        // byte order (ARGB8888), else null.
        const std::uint8_t* ordered = nullptr;
        int orderedPitch = 0;
    };
    // SDL_CreateTexture and SDL_DestroyTexture for uploads, counted.
    SDL_Texture* NewTexture(int width, int height);
    static void DestroyTexture(SDL_Texture* texture);
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool owned);
    void DetectSoftware();
    SDL_Texture* Prepare(const Texture& texture);
    // `vertices` with texture coordinates for the upload of `texture`, which holds only its
    // stored rows (a copy in _snapped when they differ).
    const Vertex* ToStoredRows(const Vertex* vertices, int vertexCount, const Texture& texture);
    // Sends `rect` of the image (all: null) to the texture, in the texture's format.
    void SendPixels(SDL_Texture* texture, const Image& pixels, const RectInt* rect);
    // The surface the software renderer draws into, when its pixels may be written here.
    SDL_Surface* OwnTarget() const;
    // How a tinted stretched quad of alike texels is drawn here: one colour, a colour a row
    // (stretched along x), or one source row for every row (stretched along y).
    enum class Stretch { None, Solid, Rows, Columns };
    static HeldDraw SourceDraw(const Image& source, const SdlRect& r, const RectInt& dst,
                               Stretch stretch, bool blueFirst, const Upload* upload = nullptr);
    // Draws what is held, in order, before anything else touches the target.
    void DrawHeldNow();
    void ForgetHeld();
    // SDL's draw of `indices` into `geometry`, now or, with `hold`, held in its turn (the
    // batch's vertices held once, at `heldBase`, for all of its runs).
    void DrawSdl(SDL_Texture* texture, const SDL_Vertex* geometry, int vertexCount,
                 const int* indices, int indexCount, bool hold, int& heldBase);
    // The software path of DrawTriangles over snapped (and cut) triangles.
    void DrawSoftware(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                      const Texture* texture, SDL_Texture* tex);
    void FreeReleased();

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;  // offscreen target, owned
    bool _owned = true;               // renderer (and surface) are ours to present and free
    bool _software = false;           // SDL's software rasteriser: snap quads to whole pixels
    SDL_Window* _window = nullptr;    // the window a software renderer draws into
    std::uint32_t _textureFormat = SDL_PIXELFORMAT_RGBA32;
    bool _ownBlending = true;
    bool _plainCopies = false;  // plain blended copies drawn here too (BlendCopy)
    ScaledPictures _scaled;     // pictures drawn at another size, stretched once
    bool _holding = false;      // HoldDraws until DrawHeld
    HeldDraws _held;
    // SDL's own draws among the held ones: their geometry, texture and clip.
    struct SdlDraw {
        SDL_Texture* texture = nullptr;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
        bool clipped = false;
        RectInt clip;
    };
    std::vector<SdlDraw> _sdlDraws;
    std::vector<SDL_Vertex> _sdlVertices;
    std::vector<int> _sdlIndices;
    OpaqueAreas _opaque;           // where the pictures copied are opaque, for the held draws
    std::vector<Vertex> _snapped;  // scratch copy of a batch for snapping
    std::vector<int> _cutIndices;  // scratch copy of a batch's indices for cutting
    bool _clipped = false;
    RectInt _clip;
    std::unique_ptr<std::uint8_t[]> _layer;  // SaveLayer's copy of the target's rows
    int _layerWidth = 0, _layerHeight = 0, _layerPitch = 0;
    std::uint32_t _layerFormat = 0;
    SDL_Texture* _picture = nullptr;  // BeginPicture's target, kept between pictures
    bool _inPicture = false;
    bool _screenClipped = false;  // the clip to put back at EndPicture
    RectInt _screenClip;
    std::unordered_map<std::uint64_t, Upload> _textures;
    std::size_t _partialUploads = 0;
};

}  // namespace engine::sdl
