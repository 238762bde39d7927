// Draws the interface into the offscreen software surface that headless runs use, a whole
// frame per call: what the drawing benchmarks time.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/ui/UISystem.h"

namespace engine::bench {

class OffscreenUi {
public:
    // Without a surface the benchmark is skipped with the reason; Ready() then says no.
    explicit OffscreenUi(benchmark::State& state, int width = 540, int height = 960)
        : _device(sdl::SdlRenderDevice::Offscreen(width, height)) {
        if (!_device) {
            state.SkipWithError("no offscreen surface");
            return;
        }
        _renderer = std::make_unique<GeometryRenderer>(*_device);
    }

    bool Ready() const { return _renderer != nullptr; }
    GeometryRenderer& Renderer() { return *_renderer; }

    void DrawFrame() {
        _renderer->BeginFrame(Color::White());
        UISystem::Draw(*_renderer);
        _renderer->EndFrame();
    }

private:
    std::unique_ptr<sdl::SdlRenderDevice> _device;
    std::unique_ptr<GeometryRenderer> _renderer;
};

}  // namespace engine::bench
