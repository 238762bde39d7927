// The engine's systems on the frame loop; see Engine.h.
#include "engine/core/Engine.h"

#include "engine/ads/MobileAds.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/app/Application.h"
#include "engine/input/BackKey.h"
#include "engine/input/InputRouter.h"
#include "engine/loop/FrameLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/review/SimulatedInAppReview.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/url/UrlOpener.h"

namespace engine {

Engine& Engine::Main() {
    // Built on the first call, so this engine's systems join the main loop only once someone has
    // asked for it.
    static Engine engine(FrameLoop::Main());
    return engine;
}

Engine::Engine(FrameLoop& loop) : _loop(loop) {
    // The callbacks capture nothing and reach the systems through Main(), so engines on different
    // loops tick the same routines and tweens.
    _routines = loop.Attach(FrameSlot::Routines, [] { RoutineScheduler::Main().Tick(); });
    _tweens = loop.Attach(FrameSlot::Tweens, [] {
        TweenManager::Main().Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
}

Engine::~Engine() {
    // An id is detached from the slot it was attached to; the loop is held by reference and must
    // outlive this engine.
    _loop.Detach(FrameSlot::Routines, _routines);
    _loop.Detach(FrameSlot::Tweens, _tweens);
}

// Static, and leaves the loop attachments alone: an existing engine keeps ticking after a reset.
// Pointers are forgotten first, without cancel events.
void Engine::Reset() {
    InputRouter::Main().Reset();
    BackKey::Reset();
    TweenManager::Main().KillAll();
    RoutineScheduler::Main().CancelAll();
    SceneManager::Reset();
    // Freed objects may have unwound routines that were waiting on them.
    RoutineScheduler::Main().CancelAll();
    Time::Reset();
    PlayerPrefs::Reset();
    Application::Reset();
    IMobileAds::SetCurrent(nullptr);
    SimulatedMobileAds::Default().Reset();
    IInAppReview::SetCurrent(nullptr);
    SimulatedInAppReview::Default().Reset();
    IUrlOpener::SetCurrent(nullptr);
    RecordingUrlOpener::Default().Reset();
}

}  // namespace engine
