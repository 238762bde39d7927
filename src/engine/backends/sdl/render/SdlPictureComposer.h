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

    Image Compose(int width, int height, const DrawFunction& draw) override;
    void Trim() override;
    bool HoldsTarget() const { return _device != nullptr; }

    // Straight alpha from what blending onto transparent black leaves: premultiplied colour.
    static void Unpremultiply(Image& image);

private:
    // Uploads kept before they are dropped: textures freed meanwhile are not reported to this
    // device (the window's takes the releases), so its copies are cleared now and then.
    static constexpr std::size_t MaxUploads = 32;

    ShapeCache* _shapes;
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<GeometryRenderer> _renderer;
};

}  // namespace engine::sdl
