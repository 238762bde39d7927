// The direct banner of the scenes: starts the mobile ads SDK and, half a second after every
// scene load other than the loader's, replaces its own banner at the bottom of the screen;
// the loader's scene destroys it. While the ads service runs, the service's banner is the one
// on screen (two banners would lie on each other and only one is known to the safe area), so
// this path then logs its visit without making a second banner. One live instance, kept
// across scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/BannerView.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace tripletile {

class BannerAdController : public engine::Component {
public:
    static constexpr float ShowDelaySeconds = 0.5f;

    static BannerAdController* Instance();

    void Configure(std::string androidId, std::string iosId) {
        androidBannerAdUnitId = std::move(androidId);
        iosBannerAdUnitId = std::move(iosId);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadAndShowBannerAd();
    void DestroyBannerAd();

    bool IsInitialized() const { return isInitialized; }
    engine::BannerView* Banner() const { return bannerView.get(); }

private:
    void SubscribeSceneHandler();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    engine::Task LoadAfterDelay();

    std::string androidBannerAdUnitId;
    std::string iosBannerAdUnitId;
    std::shared_ptr<engine::BannerView> bannerView;
    bool isInitialized = false;
    std::vector<engine::SubscriptionId> _sceneSubscriptions;
    // SDK answers that come after the component is gone find this expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace tripletile
