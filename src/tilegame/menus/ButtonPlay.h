// The play button: starts the current level afresh (its saved progress discarded), or opens the
// heart popup when no life is left; counts clicks towards an interstitial on "ad_count".
// One start per press: the button stays locked until the scene changes.
#pragma once

#include <functional>

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace tripletile {

class ButtonPlay : public engine::Component {
public:
    static constexpr const char* AdCountKey = "ad_count";

    // The out-of-lives popup, and the clicks between two interstitials (0: no counting).
    void Configure(engine::Prefab heartPopupPrefab, int clickCount);

    void Start() override;
    void OnClick();
    void ShowHeartPopup();
    void ad_show_count();

    // Asks the ads service for an interstitial; tests put their own request here.
    static std::function<void()>& TryShowInterstitial();

private:
    engine::Task ShowAdsWithDelay();

    engine::Prefab _heartPopupPrefab;
    int _clickCount = 0;
    bool _starting = false;
};

}  // namespace tripletile
