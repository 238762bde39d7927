// Counts visits of its scene in the stored "ad_count" (shared with the play button's click
// counter) and asks the ads service for an interstitial every click_count-th visit, adDelay
// seconds of game time after the visit. Leaving the scene sooner loses the request.
#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace corvane {
class AdsService;
}

namespace tripletile {

class AdOnSceneLoad : public engine::Component {
public:
    static constexpr const char* AdCountKey = "ad_count";

    // 0 visits switches the counter off.
    void Configure(int clickCount, float delaySeconds) {
        click_count = clickCount;
        adDelay = delaySeconds;
    }

    void Start() override;
    // Counts one visit; at the threshold requests an interstitial and starts counting anew.
    void AdShowCount();

private:
    engine::Task ShowAfterDelay();

    engine::Ref<corvane::AdsService> _adsService;
    int click_count = 0;
    float adDelay = 0.0f;
};

}  // namespace tripletile
