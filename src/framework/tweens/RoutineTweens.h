// Simple linear tweens that run as routines of their caller (start them with the owner's
// StartCoroutine so they end with it). Each waits its delay, remembers the start value,
// steps once a frame by the frame's duration, then sets exactly the end value and runs its
// end callback. A tween of zero (or negative) duration goes straight to the end value. A
// target that is destroyed midway ends its tween quietly.
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Task.h"

namespace engine {
class Graphic;
class RectTransform;
class UIImage;
}  // namespace engine

namespace corvane {

class RoutineTweens {
public:
    using Callback = std::function<void()>;

    static engine::Task SizeTo(engine::RectTransform* rt, engine::Vector2 toSize, float duration,
                               Callback callbackEnd = {}, float delay = 0);
    // Anchored position.
    static engine::Task MoveTo(engine::RectTransform* rt, engine::Vector2 toPos, float duration,
                               Callback callbackEnd = {}, float delay = 0);
    static engine::Task LocalScaleTo(engine::RectTransform* rt, engine::Vector2 toScale,
                                     float duration, float delay = 0);
    // Up by height x p x sin(pi x p) (p the progress) and back to the start.
    static engine::Task JumpTo(engine::RectTransform* rt, float height, float duration,
                               float delay = 0);
    static engine::Task FillAmount(engine::UIImage* img, float toValue, float duration,
                                   float delay = 0, Callback callback = {});
    // Hands the value to `callback` every frame; real time when `unscaled`. After the end
    // value, waits `delayEnd`, then runs `callbackEnd`.
    static engine::Task ToValue(std::function<void(float)> callback, float fromValue, float toValue,
                                float duration, float delayBegin = 0, float delayEnd = 0,
                                Callback callbackEnd = {}, bool unscaled = false);
    static engine::Task ToColor(engine::Graphic* graphic, engine::Color toColor, float duration);
    // `shakeCount` times to `toColor` and back, each half taking duration / shakeCount / 2;
    // ends on the colour it had. No shakes, no change.
    static engine::Task ToColor(engine::Graphic* graphic, engine::Color toColor, float duration,
                                int shakeCount);

    // The share of `duration` that `elapsed` stands for, in [0, 1]; 1 for no duration.
    static float Progress(float elapsed, float duration);

    // Steps `apply(progress)` until the end (progress exactly 1 last); `apply` returns false
    // when its target is gone, which ends the run (and the result is false).
    static engine::Task Run(std::function<bool()> begin, std::function<bool(float)> apply,
                            float duration, float delay, bool unscaled, bool* finished);
};

}  // namespace corvane
