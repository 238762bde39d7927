// The drawing services of a run, over the platform's SDL renderer: the renderer widgets draw
// with and the text service, installed as the current ones for as long as this lives. Frames
// end with the frame loop's OnRenderEnd.
// Depends on: engine/backends/sdl (render, text), engine/render, engine/loop, SDL2.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/backends/sdl/text/SdlTextService.h"
#include "engine/events/Event.h"
#include "engine/render/GeometryRenderer.h"

namespace engine::sdl {

class SdlGraphics {
public:
    // Frames begin with the first draw after the platform cleared the target and end (flush)
    // with the frame loop's OnRenderEnd.
    SdlGraphics(SDL_Renderer* renderer, std::string languageId);
    ~SdlGraphics();
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    bool Ready() const { return _renderer != nullptr; }
    GeometryRenderer* Renderer() { return _renderer.get(); }
    SdlTextService& Text() { return _text; }

private:
    ShapeCache _shapes;
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<GeometryRenderer> _renderer;
    SdlTextService _text;

    SubscriptionId _end = 0;
};

}  // namespace engine::sdl
