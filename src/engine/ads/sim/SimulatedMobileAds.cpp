// See SimulatedMobileAds.h.
#include "engine/ads/sim/SimulatedMobileAds.h"

#include "engine/ads/sim/SimulatedAdsCore.h"
#include "engine/ads/sim/SimulatedBannerView.h"
#include "engine/ads/sim/SimulatedInterstitialAd.h"
#include "engine/ads/sim/SimulatedRewardedAd.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// Puts the ads interface in front of one shared core. Start-up, loads and close requests are
// passed on and the state queries read the core directly, so the facade itself keeps only the
// request configuration, the pause flag and a response counter. Each load reserves a numbered
// response text, and the core's answer then becomes an ad or an error. Views and ads receive the
// core weakly, so they don't keep it alive.
std::string Response(const std::string& adUnitId, std::uint64_t n) {
    return "{ adapter: SimulatedAdNetwork, adUnitId: " + adUnitId + ", responseId: sim-" +
           std::to_string(n) + " }";
}

}  // namespace

SimulatedMobileAds::SimulatedMobileAds(SimulatedAdsSettings settings)
    : _core(std::make_shared<SimulatedAdsCore>(settings)) {
    _core->SetSettings(settings);
}

SimulatedMobileAds::~SimulatedMobileAds() = default;

void SimulatedMobileAds::Initialize(std::function<void()> onComplete) {
    _core->Initialize(std::move(onComplete));
}

void SimulatedMobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    // Only stored for reading back: neither load function consults it.
    _requestConfiguration = configuration;
}

AdSize SimulatedMobileAds::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    return _core->AnchoredAdaptiveSize(width);
}

std::shared_ptr<BannerView> SimulatedMobileAds::CreateBannerView(const std::string& adUnitId,
                                                                 AdSize size, AdPosition position) {
    auto view = std::make_shared<SimulatedBannerView>(_core, adUnitId, size, position);
    // The core lists banners through weak pointers, so the caller must hold on to the returned
    // view, or it goes away with its bar.
    _core->AddBanner(view);
    return view;
}

void SimulatedMobileAds::LoadInterstitialAd(const std::string& adUnitId, const AdRequest&,
                                            InterstitialLoaded onLoaded) {
    std::weak_ptr<SimulatedAdsCore> core = _core;
    // Numbered at request time, so failed loads use up ids too: if the first load fails, the next
    // one is still sim-2.
    std::string info = Response(adUnitId, ++_responses);
    // Captures the core weakly because the core keeps this answer until it is due; a strong
    // pointer would make the core own itself meanwhile.
    _core->AnswerLoad([core, info, onLoaded = std::move(onLoaded)](std::optional<AdError> error) {
        if (!onLoaded) return;
        if (error) {
            onLoaded(nullptr, error);
        } else {
            onLoaded(std::make_shared<SimulatedInterstitialAd>(core, info), std::nullopt);
        }
    });
}

void SimulatedMobileAds::LoadRewardedAd(const std::string& adUnitId, const AdRequest&,
                                        RewardedLoaded onLoaded) {
    std::weak_ptr<SimulatedAdsCore> core = _core;
    std::string info = Response(adUnitId, ++_responses);
    _core->AnswerLoad([core, info, onLoaded = std::move(onLoaded)](std::optional<AdError> error) {
        if (!onLoaded) return;
        if (error) {
            onLoaded(nullptr, error);
        } else {
            // No copy is kept here: the callback must store the ad to show it later.
            onLoaded(std::make_shared<SimulatedRewardedAd>(core, info), std::nullopt);
        }
    });
}

const SimulatedAdsSettings& SimulatedMobileAds::Settings() const {
    return _core->Settings();
}

void SimulatedMobileAds::SetSettings(const SimulatedAdsSettings& settings) {
    _core->SetSettings(settings);
}

const SimulatedAdsStats& SimulatedMobileAds::Stats() const {
    return _core->Stats();
}

bool SimulatedMobileAds::IsInitialized() const {
    return _core->IsInitialized();
}

std::size_t SimulatedMobileAds::PendingCount() const {
    return _core->PendingCount();
}

bool SimulatedMobileAds::IsFullScreenAdOpen() const {
    return _core->IsFullScreenOpen();
}

bool SimulatedMobileAds::IsOpenAdRewarded() const {
    return _core->IsOpenAdRewarded();
}

bool SimulatedMobileAds::IsOpenAdEarned() const {
    return _core->IsOpenAdEarned();
}

bool SimulatedMobileAds::CanCloseFullScreenAd() const {
    return _core->CanCloseFullScreen();
}

Button* SimulatedMobileAds::FullScreenCloseButton() const {
    // The overlay lives inside the open ad's record, so fetch the button again each time rather
    // than keep it past a close.
    auto* overlay = _core->Overlay();
    return overlay ? overlay->CloseButton() : nullptr;
}

void SimulatedMobileAds::CloseFullScreenAd() {
    _core->CloseFullScreen();
}

void SimulatedMobileAds::Reset() {
    _core->Clear();
    // _responses is not rewound, so ids given out after a reset don't repeat earlier ones.
    _requestConfiguration = {};
    _iosPause = false;
}

SimulatedMobileAds& SimulatedMobileAds::Default() {
    // Built on the first call with default settings, then shared by later callers until the
    // program exits.
    static SimulatedMobileAds ads;
    return ads;
}

}  // namespace engine
