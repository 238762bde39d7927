// Pictures drawn offscreen by SDL's software renderer over a surface of their size, with the
// window's shape masks, so a composed picture has the window's own soft edges.
#pragma once

#include <memory>

#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/IPictureComposer.h"

namespace engine::sdl {

class SdlPictureComposer : public IPictureComposer {
public:
    explicit SdlPictureComposer(ShapeCache* shapes) : _shapes(shapes) {}

    // Composes through `host` (the screen's device) into a picture of its renderer, drawing
    // from the screen's uploads: an own offscreen renderer would upload every atlas page it
    // draws from a second time (8 MB at the opening of a board). Null, or a renderer that
    // cannot draw into textures: an own offscreen renderer.
    void SetHost(SdlRenderDevice* host);

    Image Compose(int width, int height, const DrawFunction& draw) override;
    void Trim() override;
    bool HoldsTarget() const { return _device != nullptr || (_host && _host->HoldsPicture()); }
    // Textures uploaded by the composer's own renderer (none while a host draws).
    std::size_t OwnUploadCount() const { return _device ? _device->UploadedTextureCount() : 0; }

    // Straight alpha from what blending onto transparent black leaves: premultiplied colour.
    // Alpha from kOpaqueFrom up is opaque.
    static void Unpremultiply(Image& image);
    static constexpr int kOpaqueFrom = 253;

private:
    // Uploads kept before they are dropped: textures freed meanwhile are not reported to this
    // device (the window's takes the releases), so its copies are cleared now and then.
    static constexpr std::size_t MaxUploads = 32;

    ShapeCache* _shapes;
    SdlRenderDevice* _host = nullptr;
    std::unique_ptr<GeometryRenderer> _hostRenderer;  // over _host
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<GeometryRenderer> _renderer;
};

}  // namespace engine::sdl
