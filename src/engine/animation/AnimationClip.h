// An animation clip: key frame curves for the properties a widget can animate, a length,
// looping, and named events at points of its time line.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace engine {

// Position is the anchored position of the rectangle; alpha is the canvas group's alpha when
// the object has one, else the alpha of its image's colour.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    AnimationClip& SetCurve(AnimatedProperty property, AnimationCurve curve);
    // Both axes of scale or all four colour channels at once.
    AnimationClip& SetUniformScale(AnimationCurve curve);
    AnimationClip& AddEvent(float time, std::string name);
    // The time of the last key unless set longer.
    AnimationClip& SetLength(float seconds);
    AnimationClip& SetLooping(bool loop);

    float Length() const;
    bool Looping() const { return _looping; }
    const std::map<AnimatedProperty, AnimationCurve>& Curves() const { return _curves; }
    const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    std::string _name;
    std::map<AnimatedProperty, AnimationCurve> _curves;
    std::vector<AnimationEvent> _events;
    float _length = -1.0f;
    bool _looping = false;
};

}  // namespace engine
