// A loaded rewarded ad of the mobile ads platform: a full-screen ad that earns the player a
// reward when watched to the end. The earned-reward callback runs before the content closes;
// closing early earns nothing and calls nothing.
#pragma once

#include <functional>

#include "engine/ads/FullScreenAd.h"

namespace engine {

class RewardedAd : public FullScreenAd {
public:
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
};

}  // namespace engine
