// See BannerAdController.h.
#include "tilegame/ads/BannerAdController.h"

#include "engine/ads/MobileAds.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/ads/AdsService.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/services/SingleInstance.h"

namespace tripletile {
namespace {

// Keeps at most one banner view and rebuilds it as scenes change. Awake claims the single instance
// and starts the SDK, whose answer sets isInitialized and subscribes to scene loads; Start
// subscribes once more. Each load leads through OnSceneLoaded either to DestroyBannerAd or, after
// a wait, to LoadAndShowBannerAd. OnDestroy undoes the subscriptions and destroys the view.
std::string Trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

BannerAdController* BannerAdController::Instance() {
    return corvane::SingleInstance<BannerAdController>::Get();
}

void BannerAdController::Awake() {
    if (!corvane::SingleInstance<BannerAdController>::Claim(this, gameObject())) return;
    engine::GameObject::DontDestroyOnLoad(gameObject()->Root());
    // The callback holds only a weak pointer, so it does not keep the token alive; once OnDestroy
    // drops the token, the callback returns before it touches `this`.
    std::weak_ptr<int> alive = _alive;
    engine::IMobileAds::Current().Initialize([this, alive] {
        if (alive.expired()) return;
        // Set nowhere else: until this answer arrives LoadAndShowBannerAd returns at once, even
        // when a scene load has already called for it.
        isInitialized = true;
        SubscribeSceneHandler();
    });
}

void BannerAdController::Start() {
    // A second start-up and a second subscription: from here every scene load runs the
    // handler twice, and the second banner request replaces the first.
    engine::IMobileAds::Current().Initialize([] {});
    SubscribeSceneHandler();
}

void BannerAdController::OnDestroy() {
    _alive.reset();
    // Every subscription goes, so no scene load reaches a destroyed controller.
    for (auto id : _sceneSubscriptions) engine::SceneManager::SceneLoaded().Unsubscribe(id);
    _sceneSubscriptions.clear();
    DestroyBannerAd();
}

void BannerAdController::SubscribeSceneHandler() {
    // The handler captures a bare `this`, so each id must be kept for OnDestroy to unsubscribe.
    _sceneSubscriptions.push_back(engine::SceneManager::SceneLoaded().Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); }));
}

void BannerAdController::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    // The loader's scene loses the banner at once, without the delay that other scenes have before
    // theirs.
    if (scene.Name() == corvane::SceneLoader::SCENE_LOADER_NAME) {
        DestroyBannerAd();
        return;
    }
    StartCoroutine([this] { return LoadAfterDelay(); });
}

engine::Task BannerAdController::LoadAfterDelay() {
    co_await engine::WaitForSeconds(ShowDelaySeconds);
    LoadAndShowBannerAd();
}

void BannerAdController::LoadAndShowBannerAd() {
    if (!isInitialized) return;
    // The old view goes before the service is looked up, so a banner made here earlier disappears
    // even when the service has taken over.
    DestroyBannerAd();
    if (corvane::AdsService::Instance()) {
        engine::Log::Info("BannerAdController: the ads service shows the one banner");
    } else {
        auto& sdk = engine::IMobileAds::Current();
        engine::AdSize size = sdk.GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
            engine::AdSize::FullWidth);
        // Blanks, tabs and line ends around the configured id are cut off, so " id\n" is passed on
        // as "id"; an id of blanks alone becomes empty.
        bannerView =
            sdk.CreateBannerView(Trimmed(androidBannerAdUnitId), size, engine::AdPosition::Bottom);
        if (bannerView) {
            // The handlers are attached before LoadAd is called, so an answer that comes straight
            // away still reaches them. They capture nothing and only log, so they stay valid
            // without this controller.
            bannerView->OnBannerAdLoaded.Subscribe(
                [] { engine::Log::Info("배너 광고가 성공적으로 로드되었습니다."); });
            bannerView->OnBannerAdLoadFailed.Subscribe([](const engine::AdError& error) {
                engine::Log::Error("배너 광고 로드 실패: " + error.Message);
            });
            bannerView->OnAdImpressionRecorded.Subscribe(
                [] { engine::Log::Info("배너 광고가 표시되었습니다."); });
            bannerView->OnAdClicked.Subscribe([] { engine::Log::Info("배너 광고 클릭됨."); });
            bannerView->OnAdFullScreenContentOpened.Subscribe(
                [] { engine::Log::Info("배너 광고가 전체 화면으로 열렸습니다."); });
            bannerView->OnAdFullScreenContentClosed.Subscribe(
                [] { engine::Log::Info("배너 광고 전체 화면이 닫혔습니다."); });
            bannerView->LoadAd(engine::AdRequest{});
        }
    }
    engine::Log::Info("Banner ad loaded for scene: " +
                      engine::SceneManager::GetActiveScene().Name());
}

// May be called at any time, also twice in a row: a null bannerView means there is nothing to
// destroy, and reset() restores that state after Destroy.
void BannerAdController::DestroyBannerAd() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

}  // namespace tripletile
