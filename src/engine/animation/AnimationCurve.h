// A curve of key frames over time: values between two keys follow the ease of the first key,
// before the first key the curve holds the first value and after the last key the last one.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // How the value travels to the next key.
    Ease ease = Ease::Linear;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Keys stay sorted by time; a key at the time of an existing one replaces it.
    AnimationCurve& AddKey(float time, float value, Ease ease = Ease::Linear);
    float Evaluate(float time) const;
    float Duration() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    bool Empty() const { return _keys.empty(); }
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
