// One running tween: waits its delay, takes its start value, then drives an eased value over
// its duration and calls its completion callback once it lands. What it drives is a
// TweenDriver, so the timing here knows nothing of rectangles, groups or images.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

// The animated property: Begin() reads the start value when the delay is over, Apply() writes
// the value at eased progress e (0 at the start, 1 at the end).
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // False once the target is gone; the tween then ends without touching it or calling back.
    virtual bool Alive() const { return true; }
    virtual void Begin() {}
    virtual void Apply(float eased) = 0;
};

class Tween {
public:
    Tween(std::unique_ptr<TweenDriver> driver, float duration, const void* target,
          const void* owner);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Progress counts real (unscaled) frame time, so it runs on while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);

    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    Ease GetEase() const { return _ease; }
    bool Unscaled() const { return _unscaled; }
    // Running or waiting its delay.
    bool IsActive() const { return !_finished; }
    bool IsComplete() const { return _completed; }
    const void* Target() const { return _target; }
    const void* Owner() const { return _owner; }

    // One step of the frame loop; returns false once the tween is over.
    bool Step(float deltaSeconds);
    // Ends it now; with `complete` it first lands on the end value and calls back.
    void Kill(bool complete);
    // How many tweens have ended so far, any way: what knows which are running asks again
    // when it moved.
    static std::uint64_t Endings() { return _endings; }

private:
    void End();
    void Finish();

    std::unique_ptr<TweenDriver> _driver;
    std::function<void()> _onComplete;
    const void* _target;
    const void* _owner;
    float _duration;
    float _delay = 0.0f;
    float _elapsed = 0.0f;
    float _delayElapsed = 0.0f;
    Ease _ease = kDefaultEase;
    bool _unscaled = false;
    bool _begun = false;
    bool _finished = false;
    bool _completed = false;
    static inline std::uint64_t _endings = 0;
};

using TweenRef = std::shared_ptr<Tween>;

}  // namespace engine
