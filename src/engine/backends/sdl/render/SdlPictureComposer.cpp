// Offscreen composition; see SdlPictureComposer.h.
#include "engine/backends/sdl/render/SdlPictureComposer.h"

#include <algorithm>

namespace engine::sdl {

void SdlPictureComposer::SetHost(SdlRenderDevice* host) {
    if (_host) _host->FreePicture();
    _hostRenderer.reset();
    _host = host;
    if (_host) _hostRenderer = std::make_unique<GeometryRenderer>(*_host, _shapes);
}

Image SdlPictureComposer::Compose(int width, int height, const DrawFunction& draw) {
    if (width <= 0 || height <= 0) return Image();
    if (_host && _host->BeginPicture(width, height)) {
        _renderer.reset();  // an own renderer from before is not needed any more
        _device.reset();
        _hostRenderer->BeginFrame(Color::Clear());
        if (draw) draw(*_hostRenderer);
        Image picture = _hostRenderer->ReadPixels();
        _host->EndPicture();
        Unpremultiply(picture);
        return picture;
    }
    if (_device && _device->UploadedTextureCount() > MaxUploads) _device.reset();
    if (!_device) {
        _renderer.reset();
        _device = SdlRenderDevice::Offscreen(width, height);
        if (!_device) return Image();
        _renderer = std::make_unique<GeometryRenderer>(*_device, _shapes);
    } else if (!_device->ResizeOffscreen(width, height)) {
        return Image();
    }
    _renderer->BeginFrame(Color::Clear());
    if (draw) draw(*_renderer);
    // Read back without presenting: presenting would take the texture releases meant for the
    // window's device.
    Image picture = _renderer->ReadPixels();
    Unpremultiply(picture);
    return picture;
}

void SdlPictureComposer::Trim() {
    _renderer.reset();
    _device.reset();
    if (_host) _host->FreePicture();
}

void SdlPictureComposer::Unpremultiply(Image& image) {
    std::uint8_t* p = image.Data();
    const std::size_t n = std::size_t(image.Width()) * std::size_t(image.Height());
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        const int a = p[3];
        // SDL's blend floors both of its terms (s*a/256 + d*(255-a)/256), so a picture's
        // soft edge blended over an opaque pixel leaves 253 or 254 where 255 is right: that
        // pixel is opaque, and its colour is already what the opaque one under it gives.
        if (a >= kOpaqueFrom) {
            p[3] = 255;
            continue;
        }
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(std::min(255, (p[c] * 255 + a / 2) / a));
    }
}

}  // namespace engine::sdl
