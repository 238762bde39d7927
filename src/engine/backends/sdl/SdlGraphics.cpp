// Wiring of the renderer and text service into the frame loop.
// Depends on: engine/backends/sdl (SdlGraphics), engine/loop, engine/log.
#include "engine/backends/sdl/SdlGraphics.h"

#include "engine/backends/sdl/image/SdlSpriteSources.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

namespace engine::sdl {

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::string languageId)
    : _device(SdlRenderDevice::Borrow(renderer)), _text(std::move(languageId)) {
    ITextService::SetCurrent(&_text);
    SdlSpriteSources::Register();
    if (!_device) {
        Log::Error("Render: no renderer to draw with; nothing will be drawn");
        return;
    }
    _renderer = std::make_unique<GeometryRenderer>(*_device, &_shapes);
    IRenderer::SetCurrent(_renderer.get());
    FrameLoop& loop = FrameLoop::Main();

    _end = loop.OnRenderEnd.Subscribe([this] { _renderer->EndFrame(); });
}

SdlGraphics::~SdlGraphics() {
    FrameLoop& loop = FrameLoop::Main();

    if (_end) loop.OnRenderEnd.Unsubscribe(_end);
    if (IRenderer::Current() == _renderer.get()) IRenderer::SetCurrent(nullptr);
    if (ITextService::Current() == &_text) ITextService::SetCurrent(nullptr);
}

}  // namespace engine::sdl
