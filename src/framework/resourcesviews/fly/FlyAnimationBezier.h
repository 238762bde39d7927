// The icons of a burst leave one after another and travel to the target along a curve: the
// vertical and horizontal moves run at the same time with different eases, which bends the
// path, while the icon grows to a middle scale and shrinks to the end scale. An icon is gone
// when its vertical move ends.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/routine/Task.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "framework/resourcesviews/fly/BaseFlyAnimation.h"

namespace corvane {

class FlyAnimationBezier : public BaseFlyAnimation {
public:
    struct Settings {
        float showBetweenDelay = 0.1f;
        float animationDuration = 0.5f;
        engine::Ease easeX = engine::Ease::Linear;  // the vertical move
        engine::Ease easeY = engine::Ease::Linear;  // the horizontal move
        // The forward axis has no extent on a flat interface; kept so designs carry it.
        engine::Ease easeZ = engine::Ease::InCubic;
        engine::Vector2 fromScale{1, 1};
        engine::Vector2 midScale{1, 1};
        engine::Vector2 toScale{1, 1};
    };

    void Configure(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    // How long the icon of place `index` lives.
    float LifeSeconds(int index) const {
        return _settings.showBetweenDelay * float(index) + _settings.animationDuration;
    }

    void Fly(int index, engine::RectTransform* tr, engine::Vector2 fromPos, engine::Vector2 toPos,
             Landed landed = {}) override;

private:
    engine::Task FlyAfterDelay(engine::Ref<engine::RectTransform> icon, float delay,
                               engine::Vector2 fromPos, engine::Vector2 toPos, Landed landed);

    Settings _settings;
};

}  // namespace corvane
