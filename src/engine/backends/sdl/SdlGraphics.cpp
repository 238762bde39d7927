// Installing the renderer and the text service; see SdlGraphics.h.
#include "engine/backends/sdl/SdlGraphics.h"

#include <string>
#include <utility>

#include "engine/backends/sdl/image/SdlSpriteSources.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"

namespace engine::sdl {

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::string languageId, bool retained)
    : _device(SdlRenderDevice::Borrow(renderer)), _text(std::move(languageId)) {
    // The text service and the composer are installed even without a device; Ready then stays
    // false because no renderer is made.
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
    _unloaded = SceneManager::SceneUnloaded().Subscribe([this](Scene) { OnSceneUnloaded(); });
    _shown = FrameLoop::Main().OnFrameShown.Subscribe([this] { OnFrameShown(); });
}

void SdlGraphics::OnSceneUnloaded() {
    // Nothing is dropped yet. The stamp marks this moment in the text cache, so texts used by the
    // next shown frame can be told from older ones. A second unload before that frame moves the
    // stamp forward.
    _dropPending = true;
    _dropStamp = _text.CacheStamp();
}

void SdlGraphics::OnFrameShown() {
    // Clears the request while testing it, so frames without a preceding unload cost nothing more.
    if (!std::exchange(_dropPending, false)) return;
    std::size_t bytes = _text.DropUnusedSince(_dropStamp);
    if (bytes > 0)
        Log::Info("Text: dropped " + std::to_string(bytes / 1024) +
                  " KiB of texts the screen no longer shows");
}

SdlGraphics::~SdlGraphics() {
    // Both handlers hold `this`, so they go first.
    SceneManager::SceneUnloaded().Unsubscribe(_unloaded);
    FrameLoop::Main().OnFrameShown.Unsubscribe(_shown);
    _composer.SetHost(nullptr);  // its picture belongs to the device going next
    // Each service is withdrawn only if it is still the current one, which leaves a replacement
    // installed by others in place.
    if (IRenderer::Current() == _renderer.get()) IRenderer::SetCurrent(nullptr);
    if (ITextService::Current() == &_text) ITextService::SetCurrent(nullptr);
    if (IPictureComposer::Current() == &_composer) IPictureComposer::SetCurrent(nullptr);
}

}  // namespace engine::sdl
