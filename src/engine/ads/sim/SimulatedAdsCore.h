// The state behind the simulated ads platform, shared by its facade, its ad objects and its
// frame driver: the queue of answers and events still to deliver, the start-up, the fill
// draws, the banners on screen and the one full-screen ad that may be open. Ad objects hold it
// weakly, so an ad that outlives the platform answers nothing rather than touching freed state.
// Everything runs on the main thread; Pump delivers from the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/ads/AdTypes.h"
#include "engine/ads/FullScreenAd.h"
#include "engine/ads/sim/SimulatedAdsSettings.h"
#include "engine/ads/sim/SimulatedAdsStats.h"
#include "engine/ads/sim/TestAdOverlay.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class SimulatedBannerView;

class SimulatedAdsCore : public std::enable_shared_from_this<SimulatedAdsCore> {
public:
    // Canvas sort orders: above every screen of the game, the full-screen ad above the banners.
    static constexpr int BannerSortOrder = 30000;
    static constexpr int OverlaySortOrder = 30001;

    explicit SimulatedAdsCore(SimulatedAdsSettings settings);
    ~SimulatedAdsCore();

    const SimulatedAdsSettings& Settings() const { return _settings; }
    void SetSettings(const SimulatedAdsSettings& settings);
    SimulatedAdsStats& Stats() { return _stats; }

    // Runs `action` from the frame loop once `delaySeconds` of real time have passed, and
    // never in the frame it was posted in.
    void Post(double delaySeconds, std::function<void()> action);
    // Delivers what fell due, in the order it was posted. The driver calls it every frame.
    void Pump();
    std::size_t PendingCount() const { return _queue.size(); }

    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return _initialized; }
    // Answers a load after the latency, counted from the start-up's end when that is later
    // (a load before any start-up starts it, as the real platforms do). `answer` receives the
    // error, or nothing for an ad.
    void AnswerLoad(std::function<void(std::optional<AdError>)> answer);

    // Pixels per point of the simulated phone: a portrait phone about 411 points wide.
    float Density() const;
    AdSize AnchoredAdaptiveSize(int widthPoints) const;

    // Banners register to be laid out; the layer holds their bars.
    void AddBanner(const std::shared_ptr<SimulatedBannerView>& banner);
    GameObject* BannerLayer();

    bool IsFullScreenOpen() const { return _open.has_value(); }
    bool IsOpenAdRewarded() const { return _open && _open->rewarded; }
    bool IsOpenAdEarned() const { return _open && _open->earned; }
    bool CanCloseFullScreen() const;
    // Shows the overlay for `ad`; false when another full-screen ad is open.
    bool OpenFullScreen(const std::shared_ptr<FullScreenAd>& ad, bool rewarded,
                        std::function<void(const AdReward&)> onEarned);
    // The close button: an interstitial closes once its countdown ran out, a rewarded ad at
    // any time (before the end it earns nothing).
    void CloseFullScreen();
    TestAdOverlay* Overlay() { return _open ? &_open->overlay : nullptr; }

    // Per frame, after Pump: the open ad's countdown.
    void Tick(float realDelta);
    // Late in the frame: banners and the overlay follow the screen and its safe area.
    void Layout();

    // Closes the open ad (restoring time and sound), drops every pending delivery and the
    // banners' bars.
    void Clear();

private:
    struct OpenAd {
        std::weak_ptr<FullScreenAd> ad;
        bool rewarded = false;
        std::function<void(const AdReward&)> onEarned;
        double elapsed = 0.0;
        bool earned = false;
        float savedTimeScale = 1.0f;
        std::optional<float> savedMasterDb;
        TestAdOverlay overlay;
    };
    struct Pending {
        double due = 0.0;
        std::int64_t postedFrame = 0;
        std::uint64_t seq = 0;
        std::function<void()> action;
    };

    void EnsureDriver();
    void FinishOpenAd(bool earned);
    static void RaiseOn(const std::weak_ptr<FullScreenAd>& ad, Event<> FullScreenAd::*event);

    SimulatedAdsSettings _settings;
    SimulatedAdsStats _stats;
    std::mt19937_64 _random;
    std::vector<Pending> _queue;
    std::uint64_t _nextSeq = 0;
    bool _initStarted = false;
    bool _initialized = false;
    double _readyAt = 0.0;
    std::vector<std::function<void()>> _initCallbacks;
    std::vector<std::weak_ptr<SimulatedBannerView>> _banners;
    Ref<GameObject> _root;
    std::optional<OpenAd> _open;
};

}  // namespace engine
