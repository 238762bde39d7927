// The tween package: moves, relative moves (several on one object add up), scales, fades (of
// a canvas group or a graphic), rotations, colours, fill amounts and plain values, all run by
// TweenManager::Main() from the frame loop. Each returns the tween to set its delay, ease,
// unscaled mode and completion callback on. A tween's target is the component it animates
// and its owner that component's object: Kill with either stops them.
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class UIImage;

class Tweens {
public:
    // The anchored position, to a target.
    static TweenRef MoveAnchored(RectTransform* rt, Vector2 to, float duration);
    // The world position of the pivot, to a target.
    static TweenRef Move(RectTransform* rt, Vector2 worldTo, float duration);
    // By a world offset; relative moves add to whatever else moves the object.
    static TweenRef MoveBy(RectTransform* rt, Vector2 worldBy, float duration);
    static TweenRef Scale(RectTransform* rt, Vector2 to, float duration);
    static TweenRef Scale(RectTransform* rt, float to, float duration) {
        return Scale(rt, Vector2{to, to}, duration);
    }
    static TweenRef Rotate(RectTransform* rt, float toDegrees, float duration);
    static TweenRef Size(RectTransform* rt, Vector2 to, float duration);
    static TweenRef Fade(CanvasGroup* group, float toAlpha, float duration);
    static TweenRef Fade(Graphic* graphic, float toAlpha, float duration);
    static TweenRef ToColor(Graphic* graphic, const Color& to, float duration);
    static TweenRef FillAmount(UIImage* image, float to, float duration);
    // A float from `from` to `to` handed to `set` every step; `target` names it for Kill.
    static TweenRef Value(float from, float to, float duration, std::function<void(float)> set,
                          const void* target = nullptr);

    // Stops the tweens of a component or of every component of an object.
    static int Kill(const void* targetOrOwner, bool complete = false) {
        return TweenManager::Main().Kill(targetOrOwner, complete);
    }
    static bool IsTweening(const void* targetOrOwner) {
        return TweenManager::Main().IsTweening(targetOrOwner);
    }
};

}  // namespace engine
