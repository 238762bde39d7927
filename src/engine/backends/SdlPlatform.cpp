/*
 * Runs the SDL2 side of the frame loop for a real window and for an offscreen target. Create
 * builds one of the two and hands it out only after its Init succeeded. From then on PollEvents
 * turns SDL events, or a stop signal when headless, into PlatformEvents, and EndFrame presents the
 * frame and may copy its pixels into _capture for SaveCapture. Both targets publish their size
 * through Screen, which the window's pointer and finger coordinates are scaled by, so Screen has
 * to be set before events are read.
 */
#include "engine/backends/SdlPlatform.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "engine/app/Screen.h"
#include "engine/backends/sdl/image/SdlImageCodec.h"
#include "engine/log/Log.h"
#include "engine/render/Repaint.h"

namespace engine {
namespace {

// Global because a signal handler receives no context pointer. OnStopSignal sets it and
// SdlHeadlessPlatform::PollEvents takes it.
std::atomic<bool> stopSignal{false};

// Does no more than set the flag: logging, allocating or pushing an event is not allowed inside a
// signal handler.
void OnStopSignal(int) {
    stopSignal = true;
}

std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(bool headless, int width, int height,
                                                 Failure* failure, sdl::RendererChoice renderer) {
    Failure reason = Failure::None;
    std::unique_ptr<SdlPlatform> result;
    if (headless) {
        auto platform = std::make_unique<SdlHeadlessPlatform>();
        // A platform whose Init failed is destroyed at the end of its branch, so its destructor
        // has to cope with a half-finished Init.
        if (platform->Init(width, height))
            result = std::move(platform);
        else
            reason = Failure::Other;
    } else {
        auto platform = std::make_unique<SdlWindowPlatform>();
        if (platform->Init(width, height, reason, renderer)) result = std::move(platform);
    }
    // Written on success too, as None, so the caller need not clear it beforehand.
    if (failure) *failure = reason;
    return result;
}

SdlPlatform::~SdlPlatform() = default;

Color SdlPlatform::ClearColor() const {
    // Packs the bytes as RGBA with red on top: the default 2e, 6f, 8e, ff becomes 0x2E6F8EFF. The
    // casts matter because a Uint8 is promoted to signed int, and a red of 128 or more shifted by
    // 24 would not fit it.
    return Color::FromRgba((std::uint32_t(_clear.r) << 24) | (std::uint32_t(_clear.g) << 16) |
                           (std::uint32_t(_clear.b) << 8) | _clear.a);
}

void SdlPlatform::UpdateScreenSize() {
    Vector2 size = _device->OutputSize();
    // The size is in device pixels; the pixel ratio is handed back as it stands, not measured
    // again.
    Screen::Set(static_cast<int>(size.x), static_cast<int>(size.y), Screen::PixelRatio());
}

void SdlPlatform::Capture() {
    _capture = _device->ReadPixels();
}

bool SdlPlatform::SaveCapture(const std::string& path) {
    // Empty until some EndFrame ran with capture set. The image stays after saving, so it can be
    // written again under another path.
    if (_capture.IsEmpty()) {
        Log::Error("No frame to write to " + path);
        return false;
    }
    if (!sdl::SdlImageCodec::SavePng(_capture, path)) {
        Log::Error("Cannot write screenshot " + path);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

// --- window ---------------------------------------------------------------------------------

bool SdlWindowPlatform::Init(int width, int height, Failure& failure,
                             sdl::RendererChoice renderer) {
    // Assume the general failure first: the early returns below then need to set a reason only
    // when it is NoDisplay.
    failure = Failure::Other;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // Without any display SDL may find no video driver at all.
        failure = Failure::NoDisplay;
        Log::Error(SdlError("Cannot start the video system"));
        return false;
    }
    // Tells the destructor that there is a subsystem start to undo.
    _videoInit = true;
    // With no display SDL falls back to drivers that show nothing: the game would run
    // invisibly forever. Asked for by name (tests, capture tools), they are fine.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // A variable that is set but empty counts as not asked for.
    if (invisible && !(asked && *asked)) {
        failure = Failure::NoDisplay;
        return false;
    }
    // Touch is read from finger events; synthetic mouse events would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse direction is off as well, or a mouse click would also arrive as a finger event.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _window = SDL_CreateWindow("Triple Tile", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error(SdlError("Cannot open the window"));
        return false;
    }
    _device = sdl::SdlRenderDevice::ForWindow(_window, renderer);
    if (!_device) return false;
    Vector2 size = _device->OutputSize();
    // The ratio is output pixels per requested window point: 540 asked for and 1080 pixels
    // delivered gives 2.0. A width of zero falls back to 1.0 instead of dividing by it.
    Screen::Set(static_cast<int>(size.x), static_cast<int>(size.y),
                width > 0 ? size.x / static_cast<float>(width) : 1.0f);
    failure = Failure::None;
    return true;
}

// Init can stop after any of its steps, so each resource is released only if it was obtained, in
// the reverse order of creation.
SdlWindowPlatform::~SdlWindowPlatform() {
    _device.reset();  // the renderer goes before its window
    if (_window) SDL_DestroyWindow(_window);
    if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowPlatform::Pointer(std::vector<PlatformEvent>& out, PlatformEventType type, float x,
                                float y, std::int64_t id) {
    // Window points to drawable pixels (they differ on high-density displays).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    // With a 540 point window on 1080 pixels the factor is 2, so x = 100 becomes 200. The lower
    // bound of 1 prevents a division by zero when the window reports no width.
    float sx = static_cast<float>(Screen::Width()) / std::max(1, ww);
    float sy = static_cast<float>(Screen::Height()) / std::max(1, wh);
    out.push_back(PlatformEvent{type, x * sx, y * sy, id});
}

// Empties SDL's queue and appends to `out` without clearing it; events that have no case here are
// dropped.
void SdlWindowPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({PlatformEventType::Quit});
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                out.push_back({PlatformEventType::Pause});
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.push_back({PlatformEventType::Resume});
                break;
            case SDL_KEYDOWN:
                // SDLK_AC_BACK is the back key of Android. Key repeats are skipped, so holding the
                // key gives a single Back.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                    !e.key.repeat)
                    out.push_back({PlatformEventType::Back});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events made from touches are ignored even if the hint in Init did not take
                // effect.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                Pointer(out,
                        e.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::PointerDown
                                                      : PlatformEventType::PointerUp,
                        static_cast<float>(e.button.x), static_cast<float>(e.button.y), 0);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Pointer(out, PlatformEventType::PointerMove, static_cast<float>(e.motion.x),
                        static_cast<float>(e.motion.y), 0);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                PlatformEventType type = e.type == SDL_FINGERDOWN ? PlatformEventType::PointerDown
                                         : e.type == SDL_FINGERUP ? PlatformEventType::PointerUp
                                                                  : PlatformEventType::PointerMove;
                // SDL gives finger positions as fractions from 0 to 1, so they skip Pointer and
                // are multiplied by the pixel size: 0.5 on a width of 1080 is 540. Adding 1 to the
                // id keeps finger 0 apart from the mouse, which uses id 0.
                out.push_back(PlatformEvent{type, e.tfinger.x * Screen::Width(),
                                            e.tfinger.y * Screen::Height(),
                                            static_cast<std::int64_t>(e.tfinger.fingerId) + 1});
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        out.push_back({PlatformEventType::FocusGained});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        out.push_back({PlatformEventType::FocusLost});
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // From here WantsFrame refuses frames, except captured ones, until the
                        // window is shown again.
                        _hidden = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        _hidden = false;
                        Repaint::RequestWhole();  // the system lost what the window showed
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // Must come before the event is built, which reads the new size back from
                        // Screen.
                        UpdateScreenSize();
                        PlatformEvent r{PlatformEventType::Resized,
                                        static_cast<float>(Screen::Width()),
                                        static_cast<float>(Screen::Height())};
                        out.push_back(r);
                        break;
                    }
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

double SdlWindowPlatform::Now() {
    // The counter starts at an arbitrary point, so only differences between two results mean
    // anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindowPlatform::Sleep(double seconds) {
    // Rounds to the nearest millisecond: 0.0166 s gives 17. The test keeps a negative time from
    // being converted to an unsigned delay.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0 + 0.5));
}

void SdlWindowPlatform::WaitForEvent(double timeoutSeconds) {
    // Passing null leaves the event in the queue for PollEvents. The timeout is cut to whole
    // milliseconds, so anything from zero to below 0.001 s returns at once.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutSeconds * 1000.0));
}

void SdlWindowPlatform::EndFrame(bool capture) {
    // Read back before presenting: afterwards the back buffer's content is undefined.
    if (capture) Capture();
    _device->Present();
}

// --- headless -------------------------------------------------------------------------------

bool SdlHeadlessPlatform::Init(int width, int height) {
    _device = sdl::SdlRenderDevice::Offscreen(width, height);
    if (!_device) return false;
    Screen::Set(width, height, 1.0f);
    // Without a window nothing turns Ctrl+C into a quit event; a clean quit still saves.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    return true;
}

void SdlHeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    // Time moves by one frame for each call, whatever the real clock says: 60 calls make one
    // second. This matches FixedFrameDelta as long as the loop polls once per frame.
    _virtualTime += 1.0 / 60.0;
    // Taking and clearing the flag in one step turns a signal into one Quit; several signals
    // between two polls also give just one.
    if (stopSignal.exchange(false)) out.push_back({PlatformEventType::Quit});
}

void SdlHeadlessPlatform::EndFrame(bool capture) {
    // Presents first, unlike the window: a software surface has no back buffer that is swapped
    // away, so its pixels can still be read.
    _device->Present();
    if (capture) Capture();
}

}  // namespace engine
