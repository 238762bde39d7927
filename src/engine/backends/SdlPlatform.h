// SdlPlatform: the SDL2 side of the frame loop. Two targets share it: a resizable, high-DPI
// aware window (SdlWindowPlatform) and an offscreen software surface without window or audio
// (SdlHeadlessPlatform) that draws only the frames that are captured. Both draw through one
// render device (engine::sdl::SdlRenderDevice), so drawing code works the same on either.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/loop/Platform.h"
#include "engine/render/Image.h"

namespace engine {

struct SdlColor {
    Uint8 r, g, b, a;
};

class SdlPlatform : public Platform {
public:
    ~SdlPlatform() override;

    // Portrait phone size by default.
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    // Why Create gave nothing.
    enum class Failure { None, NoDisplay, Other };

    // The window, or the offscreen target when headless; null (and a log line) on failure, with
    // the reason in `failure`. A window needs a display: SDL's offscreen or dummy video driver,
    // unless asked for with SDL_VIDEODRIVER, would run an invisible window, so that is
    // NoDisplay.
    static std::unique_ptr<SdlPlatform> Create(
        bool headless, int width = DefaultWidth, int height = DefaultHeight,
        Failure* failure = nullptr, sdl::RendererChoice renderer = sdl::RendererChoice::Auto);

    sdl::SdlRenderDevice& Device() const { return *_device; }
    SDL_Renderer* Renderer() const { return _device->Renderer(); }
    void SetClearColor(SdlColor color) { _clear = color; }

    void BeginFrame() override {}
    Color ClearColor() const override;
    bool SaveCapture(const std::string& path) override;

protected:
    SdlPlatform() = default;
    // Keeps a copy of what the device shows now.
    void Capture();
    void UpdateScreenSize();

    std::unique_ptr<sdl::SdlRenderDevice> _device;
    Image _capture;
    SdlColor _clear{0x2e, 0x6f, 0x8e, 0xff};
};

class SdlWindowPlatform final : public SdlPlatform {
public:
    ~SdlWindowPlatform() override;
    bool Init(int width, int height, Failure& failure, sdl::RendererChoice renderer);

    bool IsHeadless() const override { return false; }
    void PollEvents(std::vector<PlatformEvent>& out) override;
    double Now() override;
    void Sleep(double seconds) override;
    void WaitForEvent(double timeoutSeconds) override;
    bool WantsFrame(bool capture) const override { return capture || !_hidden; }
    void EndFrame(bool capture) override;

    SDL_Window* Window() const { return _window; }

private:
    void Pointer(std::vector<PlatformEvent>& out, PlatformEventType type, float x, float y,
                 std::int64_t id);

    SDL_Window* _window = nullptr;
    bool _hidden = false;
    bool _videoInit = false;
};

class SdlHeadlessPlatform final : public SdlPlatform {
public:
    bool Init(int width, int height);

    bool IsHeadless() const override { return true; }
    void PollEvents(std::vector<PlatformEvent>& out) override;
    double Now() override { return _virtualTime; }
    std::optional<double> FixedFrameDelta() const override { return 1.0 / 60.0; }
    void Sleep(double) override {}
    void WaitForEvent(double) override {}
    bool WantsFrame(bool capture) const override { return capture; }
    void EndFrame(bool capture) override;

private:
    double _virtualTime = 0.0;
};

}  // namespace engine
