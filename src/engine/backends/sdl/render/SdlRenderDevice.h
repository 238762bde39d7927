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
    // An offscreen RGBA surface of `width` x `height` pixels drawn by SDL's software renderer;
    // needs no display.
    static std::unique_ptr<SdlRenderDevice> Offscreen(int width, int height);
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
    void Present() override;
    Image ReadPixels() override;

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
    // full-screen opaque texture to the target (and waiting for it), over `repeats` copies.
    // Leaves the target's content undefined.
    double MeasureScreenCopyMs(int repeats);
    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string RendererName() const;

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    // SDL_CreateTexture and SDL_DestroyTexture for uploads, counted.
    SDL_Texture* NewTexture(int width, int height);
    static void DestroyTexture(SDL_Texture* texture);
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool owned);
    void DetectSoftware();
    SDL_Texture* Prepare(const Texture& texture);
    void FreeReleased();

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;  // offscreen target, owned
    bool _owned = true;               // renderer (and surface) are ours to present and free
    bool _software = false;           // SDL's software rasteriser: snap quads to whole pixels
    std::vector<Vertex> _snapped;     // scratch copy of a batch for snapping
    std::vector<int> _cutIndices;     // scratch copy of a batch's indices for cutting
    bool _clipped = false;
    RectInt _clip;
    std::unordered_map<std::uint64_t, Upload> _textures;
    std::size_t _partialUploads = 0;
};

}  // namespace engine::sdl
