// The drawing services of a run, over the platform's SDL renderer: the renderer widgets draw
// with, the text service and the offscreen picture composer, installed as the current ones for
// as long as this lives. The frame loop begins and ends the renderer's frames.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/render/SdlPictureComposer.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/backends/sdl/text/SdlTextService.h"
#include "engine/events/Event.h"
#include "engine/render/GeometryRenderer.h"

namespace engine::sdl {

class SdlGraphics {
public:
    // `retained`: frames draw only what changed where the renderer keeps its pixels.
    SdlGraphics(SDL_Renderer* renderer, std::string languageId, bool retained = true);
    ~SdlGraphics();
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    bool Ready() const { return _renderer != nullptr; }
    GeometryRenderer* Renderer() { return _renderer.get(); }
    SdlTextService& Text() { return _text; }

private:
    // After a scene goes, the first frame shown draws every text on screen: the cached texts
    // it did not ask for (the old scene's, trial sizes of fitted texts) are dropped then, with
    // the renderer's copies, instead of waiting for the budget to push them out.
    void OnSceneUnloaded();
    void OnFrameShown();

    ShapeCache _shapes;
    SdlPictureComposer _composer{&_shapes};
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<GeometryRenderer> _renderer;
    SdlTextService _text;
    SubscriptionId _unloaded = 0, _shown = 0;
    bool _dropPending = false;
    std::uint64_t _dropStamp = 0;
};

}  // namespace engine::sdl
