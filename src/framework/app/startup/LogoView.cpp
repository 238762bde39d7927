/*
 * Plays the logo as a timed wait whose end reports completion through the same method an outside
 * caller would use.
 */
#include "framework/app/startup/LogoView.h"

#include "engine/routine/RoutineScheduler.h"

namespace corvane {
namespace {

engine::Task PlayFor(LogoView* view, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    view->AnimationComplete();
}

}  // namespace

void LogoView::Start() {
    if (_duration > 0.0f) StartCoroutine([this] { return PlayFor(this, _duration); });
}

void LogoView::AnimationComplete() {
    if (auto callback = std::move(_animationCompleteCallback)) {
        // Emptied before the call, so the callback may store a new one through Init.
        _animationCompleteCallback = nullptr;
        callback();
    }
}

}  // namespace corvane
