// The wheel's spin button: a free spin while the day's five are all left, else a spin for a
// rewarded video; shows which, and the spins left ("3/5"). A tap while the wheel turns or a
// video is on its way does nothing, so a double tap spins once and costs one spin.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace corvane {
class AdsService;
}

namespace tripletile {

class Spin;

class ButtonSpin : public engine::Component {
public:
    static constexpr const char* NoSpinsKey = "strNoSpins";
    static constexpr const char* NoAdsKey = "strNoAds";
    // Taps this soon after an accepted one are the same tap (real seconds).
    static constexpr double RepeatGuardSeconds = 0.6;

    void Configure(engine::GameObject* freeText, engine::GameObject* rewardBg,
                   engine::Text* countText, Spin* spin);

    void Start() override;
    void OnDestroy() override;
    void OnClick();
    void RefreshView();
    void EnsureRewardAdAvailable();

private:
    // One spin: the wheel turns, then the count falls (only when it turned).
    void SpinRun();
    void SetPressable(bool pressable);

    engine::Ref<engine::GameObject> _freeText;
    engine::Ref<engine::GameObject> _rewardBg;
    engine::Ref<engine::Text> _countText;
    engine::Ref<Spin> _spin;
    corvane::AdsService* _adsService = nullptr;
    engine::Ref<engine::Button> _btn;
    engine::SubscriptionId _refreshId = 0, _spinStartId = 0, _spinEndId = 0;
    double _acceptedAt = -1.0e9;
};

}  // namespace tripletile
