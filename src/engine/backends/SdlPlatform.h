// SdlPlatform: the SDL2 side of the frame loop. Two targets share it: a resizable, high-DPI
// aware window (SdlWindowPlatform) and an offscreen software surface without window or audio
// (SdlHeadlessPlatform) that draws only the frames that are captured. Both expose their
// SDL_Renderer, so drawing code in the backends works the same on either.
// Depends on: SDL2, SDL2_image, engine/loop, engine/app/Screen, engine/log.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/loop/Platform.h"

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

    // The window, or the offscreen target when headless; null (and a log line) on failure.
    static std::unique_ptr<SdlPlatform> Create(bool headless, int width = DefaultWidth,
                                               int height = DefaultHeight);

    SDL_Renderer* Renderer() const { return _renderer; }
    void SetClearColor(SdlColor color) { _clear = color; }

    void BeginFrame() override;
    bool SaveCapture(const std::string& path) override;

protected:
    SdlPlatform() = default;
    // Keeps a copy of what the renderer shows now.
    bool CaptureRenderer();
    void UpdateScreenSize();

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _capture = nullptr;
    SdlColor _clear{0x2e, 0x6f, 0x8e, 0xff};
};

class SdlWindowPlatform final : public SdlPlatform {
public:
    ~SdlWindowPlatform() override;
    bool Init(int width, int height);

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
    ~SdlHeadlessPlatform() override;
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
    SDL_Surface* _surface = nullptr;
    double _virtualTime = 0.0;
};

}  // namespace engine
