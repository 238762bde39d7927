// The start scene's logo. The animation calls AnimationComplete when it ends; the stored
// callback runs once. Until the widgets land the logo is a plain timed card.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace corvane {

class LogoView : public engine::Component {
public:
    void Init(std::function<void()> completeCallback) {
        _animationCompleteCallback = std::move(completeCallback);
    }
    void AnimationComplete();

    // Length of the placeholder animation in game seconds; 0 or less: the caller ends it.
    void SetDuration(float seconds) { _duration = seconds; }

    void Start() override;

private:
    std::function<void()> _animationCompleteCallback;
    float _duration = 0.0f;
};

}  // namespace corvane
