// Developer: opens one full-screen test ad over the main menu for screenshots
// (`--show-ad interstitial|rewarded`), as soon as the menu has settled and the ad has loaded;
// the interstitial pause is lifted for it. It logs the frame it acted on.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace app {

class AdsShowcase : public engine::Component {
public:
    static constexpr int SettleFrames = 20;

    static bool IsKnown(const std::string& kind) {
        return kind == "interstitial" || kind == "rewarded";
    }
    void Configure(std::string kind) { _kind = std::move(kind); }

    void LateUpdate() override;

private:
    std::string _kind;
    int _settled = 0;
    bool _done = false;
};

}  // namespace app
