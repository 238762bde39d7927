// Animation clips; see AnimationClip.h.
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace engine {

// Fills a clip through chained setters and works out its length from what was added. Each property
// holds one curve, so setting it again replaces the earlier one.
AnimationClip& AnimationClip::SetCurve(AnimatedProperty property, AnimationCurve curve) {
    _curves[property] = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::SetUniformScale(AnimationCurve curve) {
    _curves[AnimatedProperty::ScaleX] = curve;
    _curves[AnimatedProperty::ScaleY] = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    AnimationEvent ev{std::max(0.0f, time), std::move(name)};
    // The search lands after events already at the same time, so events at equal times stay in the
    // order they were added.
    auto it = std::upper_bound(_events.begin(), _events.end(), ev.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(it, std::move(ev));
    return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    _length = std::max(0.0f, seconds);
    return *this;
}

AnimationClip& AnimationClip::SetLooping(bool loop) {
    _looping = loop;
    return *this;
}

// The set length can only extend the clip: with 1.0 set, a last key at 0.5 and an event at 1.2,
// the result is 1.2.
float AnimationClip::Length() const {
    float length = std::max(0.0f, _length);
    for (const auto& [property, curve] : _curves) length = std::max(length, curve.Duration());
    for (const auto& ev : _events) length = std::max(length, ev.time);
    return length;
}

}  // namespace engine
