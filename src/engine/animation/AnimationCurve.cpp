// Key frame curves; see AnimationCurve.h.
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

// Keeps key frames sorted by time and interpolates between them. The constructor adds its keys
// through AddKey, so they may come in any order; Evaluate needs them sorted for its binary search.
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const auto& k : keys) AddKey(k.time, k.value, k.ease);
}

AnimationCurve& AnimationCurve::AddKey(float time, float value, Ease ease) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == time) {
        *it = {time, value, ease};
    } else {
        _keys.insert(it, {time, value, ease});
    }
    return *this;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Time is strictly between the first and last key here, so both neighbours exist and their
    // times differ. With linear keys (0, 0) and (2, 10), time 0.5 gives t = 0.25 and the value
    // 2.5.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * engine::Evaluate(a.ease, t);
}

}  // namespace engine
