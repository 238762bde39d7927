#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Screen.h"
#include "engine/backends/SdlPlatform.h"

namespace engine {
namespace {

// What a phone sends, as SDL reports it on Android, reaches the frame loop as platform events:
// the back key (and Escape) once per press, going to the background as a pause (the loop saves
// then), fingers as pointers with their own ids in screen pixels, and SDL's mouse copies of
// touches not a second time.
TEST(SdlPlatformTest, PhoneInputBecomesPlatformEvents) {
    auto platform = SdlPlatform::Create(false, 540, 960);
    ASSERT_NE(platform, nullptr) << "the suite runs with SDL_VIDEODRIVER=offscreen";
    std::vector<PlatformEvent> drained;
    platform->PollEvents(drained);  // the window's own start-up events

    auto key = [](SDL_Keycode sym, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    };
    auto finger = [](Uint32 type, float x, float y, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.fingerId = id;
        return e;
    };
    SDL_Event touchMouse{};
    touchMouse.type = SDL_MOUSEBUTTONDOWN;
    touchMouse.button.which = SDL_TOUCH_MOUSEID;
    touchMouse.button.button = SDL_BUTTON_LEFT;
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;

    std::vector<SDL_Event> sent = {key(SDLK_AC_BACK, false),
                                   key(SDLK_AC_BACK, true),
                                   key(SDLK_ESCAPE, false),
                                   background,
                                   foreground,
                                   finger(SDL_FINGERDOWN, 0.5f, 0.25f, 7),
                                   touchMouse,
                                   finger(SDL_FINGERMOTION, 0.5f, 0.5f, 7),
                                   finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8),
                                   finger(SDL_FINGERUP, 0.5f, 0.5f, 7)};
    for (SDL_Event& e : sent) ASSERT_EQ(SDL_PushEvent(&e), 1);
    std::vector<PlatformEvent> got;
    platform->PollEvents(got);

    using T = PlatformEventType;
    struct Want {
        T type;
        float x, y;
        std::int64_t id;
    };
    const float w = float(Screen::Width()), h = float(Screen::Height());
    const Want want[] = {
        {T::Back, 0, 0, 0},
        {T::Back, 0, 0, 0},
        {T::Pause, 0, 0, 0},
        {T::Resume, 0, 0, 0},
        {T::PointerDown, 0.5f * w, 0.25f * h, 8},
        {T::PointerMove, 0.5f * w, 0.5f * h, 8},
        {T::PointerDown, 0.1f * w, 0.1f * h, 9},
        {T::PointerUp, 0.5f * w, 0.5f * h, 8},
    };
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, want[i].type) << i;
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << i;
        EXPECT_EQ(got[i].pointerId, want[i].id) << i;
    }
}

}  // namespace
}  // namespace engine
