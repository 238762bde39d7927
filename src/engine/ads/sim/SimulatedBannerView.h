// A banner view of the simulated ads platform: loads after the platform's latency (or fails:
// no fill, no network), shows itself when loaded unless hidden, and draws as a test bar at
// its edge of the screen, inside the safe area.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/BannerView.h"
#include "engine/ads/sim/TestBannerBar.h"

namespace engine {

class SimulatedAdsCore;

class SimulatedBannerView : public BannerView,
                            public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(std::weak_ptr<SimulatedAdsCore> core, std::string adUnitId, AdSize size,
                        AdPosition position);
    ~SimulatedBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    float GetHeightInPixels() const override;
    float GetWidthInPixels() const override;

    bool IsLoaded() const { return _loaded; }
    bool IsOnScreen() const { return _bar.IsVisible(); }
    bool IsDestroyed() const { return _destroyed; }
    AdPosition Position() const { return _position; }
    const std::string& AdUnitId() const { return _adUnitId; }
    RectTransform* Bar() const { return _bar.Rect(); }
    // Late in the frame: follows the screen and its safe area.
    void Layout();

private:
    void Refresh();
    float Density() const;

    std::weak_ptr<SimulatedAdsCore> _core;
    std::string _adUnitId;
    AdSize _size;
    AdPosition _position;
    std::uint64_t _generation = 0;
    bool _loaded = false;
    bool _hidden = false;
    bool _destroyed = false;
    bool _impressionSent = false;
    TestBannerBar _bar;
};

}  // namespace engine
