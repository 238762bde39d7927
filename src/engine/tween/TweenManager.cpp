// The tween pass of the frame loop; see TweenManager.h.
#include "engine/tween/TweenManager.h"

#include <utility>

#include "engine/log/Guarded.h"

namespace engine {

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

TweenRef TweenManager::Add(std::unique_ptr<TweenDriver> driver, float duration, const void* target,
                           const void* owner) {
    auto tween = std::make_shared<Tween>(std::move(driver), duration, target, owner);
    _tweens.push_back(tween);
    ++_added;
    return tween;
}

void TweenManager::Tick(float deltaSeconds, float unscaledSeconds) {
    if (_tweens.empty()) return;
    _ticking = true;
    // Only the tweens that existed when the pass began; later ones wait for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRef tween = _tweens[i];  // a copy: callbacks may add to the list
        if (!tween->IsActive()) continue;
        const float seconds = tween->Unscaled() ? unscaledSeconds : deltaSeconds;
        // A tween whose value or completion callback throws ends; the others step on.
        if (!Guarded([] { return std::string("A tween"); }, [&] { tween->Step(seconds); }))
            tween->Kill(false);
    }
    _ticking = false;
    std::erase_if(_tweens, [](const TweenRef& t) { return !t->IsActive(); });
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    // Only the tweens that exist now: a completion callback may start a new one on the same
    // target, and that one must live.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRef tween = _tweens[i];
        if (!tween->IsActive()) continue;
        if (tween->Target() != target && tween->Owner() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    if (!_ticking) std::erase_if(_tweens, [](const TweenRef& t) { return !t->IsActive(); });
    return killed;
}

void TweenManager::KillAll() {
    for (auto& tween : _tweens) tween->Kill(false);
    if (!_ticking) _tweens.clear();
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t n = 0;
    for (auto& tween : _tweens) n += tween->IsActive() ? 1 : 0;
    return n;
}

bool TweenManager::IsTweening(const void* target) const {
    if (target == nullptr) return false;
    if (_targetsAdded != _added || _targetsEnded != Tween::Endings()) {
        _targets.clear();
        for (auto& tween : _tweens) {
            if (!tween->IsActive()) continue;
            _targets.insert(tween->Target());
            _targets.insert(tween->Owner());
        }
        _targets.erase(nullptr);
        _targetsAdded = _added;
        _targetsEnded = Tween::Endings();
    }
    return _targets.count(target) != 0;
}

}  // namespace engine
