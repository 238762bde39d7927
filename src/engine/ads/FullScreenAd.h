// What interstitial and rewarded ads of the mobile ads platform share: whether the ad can be
// shown now, what the network answered, and the events of its full-screen content. An ad is
// shown once; after that it cannot be shown again. Events are raised on the main thread, from
// the frame loop.
#pragma once

#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/events/Event.h"

namespace engine {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShowAd() const = 0;
    // Releases the ad; a destroyed ad cannot be shown.
    virtual void Destroy() = 0;
    // A short text about the network's answer (for logs).
    virtual std::string GetResponseInfo() const = 0;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
};

}  // namespace engine
