// A banner ad view of the mobile ads platform: made for an ad unit, a size and an edge of the
// screen, loaded with a request, then shown, hidden or destroyed. The platform shows a banner
// by itself when it has loaded, unless it was hidden. Events are raised on the main thread,
// from the frame loop.
#pragma once

#include "engine/ads/AdTypes.h"
#include "engine/events/Event.h"

namespace engine {

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good; the view answers nothing more after this.
    virtual void Destroy() = 0;
    // The banner's height in screen pixels, known from creation (also while hidden).
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
};

}  // namespace engine
