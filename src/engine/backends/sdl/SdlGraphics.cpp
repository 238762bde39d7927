// Installing the renderer and the text service; see SdlGraphics.h.
#include "engine/backends/sdl/SdlGraphics.h"

#include "engine/backends/sdl/image/SdlSpriteSources.h"
#include "engine/log/Log.h"

namespace engine::sdl {

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::string languageId, bool retained)
    : _device(SdlRenderDevice::Borrow(renderer)), _text(std::move(languageId)) {
    ITextService::SetCurrent(&_text);
    IPictureComposer::SetCurrent(&_composer);
    SdlSpriteSources::Register();
    if (!_device) {
        Log::Error("Render: no renderer to draw with; nothing will be drawn");
        return;
    }
    _composer.SetHost(_device.get());
    Vector2 screen = _device->OutputSize();
    _text.SetCacheBudget(TextBlockCache::BudgetFor(int(screen.x), int(screen.y)));
    _renderer = std::make_unique<GeometryRenderer>(*_device, &_shapes);
    _renderer->SetRetained(retained);
    IRenderer::SetCurrent(_renderer.get());
}

SdlGraphics::~SdlGraphics() {
    _composer.SetHost(nullptr);  // its picture belongs to the device going next
    if (IRenderer::Current() == _renderer.get()) IRenderer::SetCurrent(nullptr);
    if (ITextService::Current() == &_text) ITextService::SetCurrent(nullptr);
    if (IPictureComposer::Current() == &_composer) IPictureComposer::SetCurrent(nullptr);
}

}  // namespace engine::sdl
