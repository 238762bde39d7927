// See RoutineTweens.h.
#include "framework/tweens/RoutineTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Repaint.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace corvane {

namespace {

// Blends values over time in coroutines that all step through Run. SizeTo, MoveTo, LocalScaleTo,
// FillAmount and the plain ToColor hand a getter and a setter to ValueTween, which wraps them in
// the begin and apply functions Run expects; JumpTo and ToValue call Run directly. Run waits the
// delay, calls begin once, calls apply once a frame and sets the finished flag only if no call
// returned false. Targets are held through Ref and tested before each use, since they can vanish
// between frames.
template <typename V>
V Lerp(V from, V to, float p) {
    return p >= 1.0f ? to : from + (to - from) * p;
}

// A separate overload because colours blend through their own Lerp. At p of 1 both overloads
// return `to` itself, as the blend could miss it by a rounding error.
engine::Color Lerp(engine::Color from, engine::Color to, float p) {
    return p >= 1.0f ? to : engine::Color::Lerp(from, to, p);
}

// One value of one target: read the start after the delay, write the blend every step, then
// the end callback and one more frame.
template <typename Target, typename V, typename Get, typename Set>
engine::Task ValueTween(Target* target, V to, float duration, RoutineTweens::Callback callbackEnd,
                        float delay, Get get, Set set) {
    engine::Ref<Target> ref(target);
    V from{};
    bool finished = false;
    // The lambdas capture this coroutine's locals by reference. That holds because the coroutine
    // stays suspended here, with its locals alive, until Run is over; Run must not be started
    // without being awaited.
    co_await RoutineTweens::Run(
        [&] {
            // Tested again after the delay, during which the target may have been destroyed.
            if (!ref) return false;
            from = get(*ref);
            return true;
        },
        [&](float p) {
            if (!ref) return false;
            set(*ref, Lerp(from, to, p));
            return true;
        },
        duration, delay, false, &finished);
    // A lost target skips the end callback too, so callers cannot count on the callback for
    // clean-up.
    if (!finished) co_return;
    if (callbackEnd) callbackEnd();
    co_await engine::NextFrame();
}

}  // namespace

// Elapsed 0.5 of 2 gives 0.25, and 3 of 2 is clamped to 1. The negated comparison also catches a
// NaN duration, which `duration <= 0` would let through.
float RoutineTweens::Progress(float elapsed, float duration) {
    if (!(duration > 0.0f)) return 1.0f;  // 0 / 0 would write NaN for a frame
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

// `unscaled` picks the clock for both the delay and the steps, so a tween in real time also waits
// in real time. `finished` may be null; otherwise it must stay valid until the run ends, and it is
// left untouched when the run stops early.
engine::Task RoutineTweens::Run(std::function<bool()> begin, std::function<bool(float)> apply,
                                float duration, float delay, bool unscaled, bool* finished) {
    if (delay > 0) {
        if (unscaled) {
            co_await engine::WaitForSecondsRealtime(delay);
        } else {
            co_await engine::WaitForSeconds(delay);
        }
    }
    if (!begin()) co_return;
    // Time is added after the write, so a positive duration starts at progress 0. With duration 1
    // and frames of 0.4 the loop writes 0, 0.4 and 0.8; t is then 1.2 and the write after the loop
    // gives 1. Duration 0 passes the loop once, already at progress 1, and a negative duration
    // skips it.
    for (float t = 0; t <= duration;) {
        if (!apply(Progress(t, duration))) co_return;
        engine::Repaint::Request();
        t += unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The steps seldom land on the duration exactly, so the end value gets a write of its own.
    if (!apply(1.0f)) co_return;
    engine::Repaint::Request();
    if (finished) *finished = true;
}

engine::Task RoutineTweens::SizeTo(engine::RectTransform* rt, engine::Vector2 toSize,
                                   float duration, Callback callbackEnd, float delay) {
    return ValueTween(
        rt, toSize, duration, std::move(callbackEnd), delay,
        [](engine::RectTransform& r) { return r.Size(); },
        [](engine::RectTransform& r, engine::Vector2 v) { r.SetSize(v); });
}

engine::Task RoutineTweens::MoveTo(engine::RectTransform* rt, engine::Vector2 toPos, float duration,
                                   Callback callbackEnd, float delay) {
    return ValueTween(
        rt, toPos, duration, std::move(callbackEnd), delay,
        [](engine::RectTransform& r) { return r.AnchoredPosition(); },
        [](engine::RectTransform& r, engine::Vector2 v) { r.SetAnchoredPosition(v); });
}

engine::Task RoutineTweens::LocalScaleTo(engine::RectTransform* rt, engine::Vector2 toScale,
                                         float duration, float delay) {
    return ValueTween(
        rt, toScale, duration, {}, delay, [](engine::RectTransform& r) { return r.LocalScale(); },
        [](engine::RectTransform& r, engine::Vector2 v) { r.SetLocalScale(v); });
}

// Each frame sets the position from the remembered start rather than adding to the current one, so
// errors do not pile up, but other moves of the target during the jump are overwritten. With
// height 100 the lift is 50 at p = 0.5 and about 53 at p = 0.75, so the peak lies past the middle.
engine::Task RoutineTweens::JumpTo(engine::RectTransform* rt, float height, float duration,
                                   float delay) {
    engine::Ref<engine::RectTransform> target(rt);
    engine::Vector2 start;
    bool finished = false;
    co_await Run(
        [&] {
            if (!target) return false;
            start = target->AnchoredPosition();
            return true;
        },
        [&](float p) {
            if (!target) return false;
            // The end is set to 0 outright because the sine of a float pi is not exactly 0, which
            // would leave the target slightly off its start.
            const float lift =
                p >= 1.0f ? 0.0f : height * p * std::sin(std::numbers::pi_v<float> * p);
            target->SetAnchoredPosition(start + engine::Vector2{0, lift});
            return true;
        },
        duration, delay, false, &finished);
    if (finished) co_await engine::NextFrame();
}

engine::Task RoutineTweens::FillAmount(engine::UIImage* img, float toValue, float duration,
                                       float delay, Callback callback) {
    return ValueTween(
        img, toValue, duration, std::move(callback), delay,
        [](engine::UIImage& i) { return i.FillAmount(); },
        [](engine::UIImage& i, float v) { i.SetFillAmount(v); });
}

// There is no target to lose, so begin and apply return true throughout and the run reaches its
// end value. An empty `callback` still lets the time pass and `callbackEnd` run.
engine::Task RoutineTweens::ToValue(std::function<void(float)> callback, float fromValue,
                                    float toValue, float duration, float delayBegin, float delayEnd,
                                    Callback callbackEnd, bool unscaled) {
    bool finished = false;
    co_await Run([] { return true; },
                 [&](float p) {
                     if (callback) callback(Lerp(fromValue, toValue, p));
                     return true;
                 },
                 duration, delayBegin, unscaled, &finished);
    if (delayEnd > 0) {
        if (unscaled) {
            co_await engine::WaitForSecondsRealtime(delayEnd);
        } else {
            co_await engine::WaitForSeconds(delayEnd);
        }
    }
    if (callbackEnd) callbackEnd();
    co_await engine::NextFrame();
}

engine::Task RoutineTweens::ToColor(engine::Graphic* graphic, engine::Color toColor,
                                    float duration) {
    return ValueTween(
        graphic, toColor, duration, {}, 0, [](engine::Graphic& g) { return g.GetColor(); },
        [](engine::Graphic& g, engine::Color c) { g.SetColor(c); });
}

engine::Task RoutineTweens::ToColor(engine::Graphic* graphic, engine::Color toColor, float duration,
                                    int shakeCount) {
    engine::Ref<engine::Graphic> target(graphic);
    if (!target || shakeCount <= 0) co_return;
    const engine::Color start = target->GetColor();
    // Duration 1.2 with 3 shakes gives halves of 0.2, six in all. Each half also adds the closing
    // frame of its own tween, so the whole takes somewhat longer than `duration`.
    const float half = duration / static_cast<float>(shakeCount) / 2.0f;
    for (int i = 0; i < shakeCount && target; ++i) {
        co_await ToColor(target.Get(), toColor, half);
        // The target may have been destroyed during the first half; the loop condition makes the
        // same test after the second.
        if (!target) co_return;
        co_await ToColor(target.Get(), start, half);
    }
}

}  // namespace corvane
