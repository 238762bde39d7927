// The game's advertising objects and their design data ("config/ads"): the ads service with
// its wrapper list, the AdMob wrapper and its configuration, the banner starter and the
// direct banner of the start scene, and the menu scene's visit counter. A configuration that
// cannot be read leaves a clear log line and a game without ads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace corvane {
class AdmobAdsConfig;
class AdsService;
}  // namespace corvane

namespace engine {
class GameObject;
}

namespace app {

struct AdsDesign {
    // Null when the AdMob part is missing or broken.
    std::shared_ptr<const corvane::AdmobAdsConfig> Admob;
    std::vector<std::string> Wrappers;
    int ClickCount = 0;
    float AdDelay = 0.0f;
    std::string BannerAndroidId;
    std::string BannerIosId;
};

class AdsSetup {
public:
    static constexpr const char* ConfigPath = "config/ads";

    static AdsDesign ReadDesign();
    // Builds the start scene's ad objects; the service goes into the Preloader's list.
    static corvane::AdsService* BuildStartObjects();
    // The visit counter of a scene that offers an interstitial between levels.
    static void AddSceneVisitCounter(engine::GameObject* object);
};

}  // namespace app
