// One running tween; see Tween.h.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace engine {

Tween::Tween(std::unique_ptr<TweenDriver> driver, float duration, const void* target,
             const void* owner)
    : _driver(std::move(driver)),
      _target(target),
      _owner(owner),
      _duration(std::max(0.0f, duration)) {}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

bool Tween::Step(float deltaSeconds) {
    if (_finished) return false;
    if (!_driver->Alive()) {
        End();
        return false;
    }
    float dt = std::max(0.0f, deltaSeconds);
    if (!_begun) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay) return true;
        // The part of this frame left after the delay already counts towards the motion.
        dt = _delayElapsed - _delay;
        _begun = true;
        _driver->Begin();
    }
    _elapsed += dt;
    if (_elapsed >= _duration) {
        Finish();
        return false;
    }
    _driver->Apply(Evaluate(_ease, _elapsed / _duration));
    return true;
}

void Tween::Kill(bool complete) {
    if (_finished) return;
    if (complete && _driver->Alive()) {
        if (!_begun) {
            _begun = true;
            _driver->Begin();
        }
        Finish();
        return;
    }
    End();
}

void Tween::End() {
    _finished = true;
    ++_endings;
}

void Tween::Finish() {
    _driver->Apply(1.0f);
    End();
    _completed = true;
    // Moved out first: the callback may start tweens or drop the last handle on this one.
    auto callback = std::move(_onComplete);
    if (callback) callback();
}

}  // namespace engine
