// A loaded interstitial ad of the mobile ads platform: a full-screen ad between screens.
#pragma once

#include "engine/ads/FullScreenAd.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

}  // namespace engine
