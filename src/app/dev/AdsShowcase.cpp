// See AdsShowcase.h.
#include "app/dev/AdsShowcase.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/ads/AdsService.h"
#include "framework/ads/admob/AdmobAdWrapper.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/menus/MenusService.h"
#include "tilegame/menus/MainMenu.h"

namespace app {

// Runs each frame until its one ad has been requested, then stays idle. A loading scene or an
// absent main menu sets the settle count back to zero, while a missing service or wrapper only
// pauses it. Once settled, it asks again every frame until an ad of the configured kind is ready.
void AdsShowcase::LateUpdate() {
    if (_done) return;
    if (engine::SceneManager::GetSceneByName(corvane::SceneLoader::SCENE_LOADER_NAME).IsLoaded() ||
        !corvane::MenusService::GetInstance<tripletile::MainMenu>()) {
        _settled = 0;
        return;
    }
    auto* service = corvane::AdsService::Instance();
    auto* wrapper = engine::GameObject::FindObjectOfType<corvane::AdmobAdWrapper>();
    // The order of the tests matters: the count rises only when both objects exist, and the 20th
    // counted frame is the first to go on.
    if (!service || !wrapper || ++_settled < SettleFrames) return;
    if (_kind == "interstitial") {
        if (!wrapper->Interstitial() || !wrapper->Interstitial()->IsLoaded()) return;
        wrapper->InterstitialAvailableDelay(0);
        service->TryShowInterstitial();
    } else {
        if (!service->IsRewardAvailable()) return;
        service->ShowReward(nullptr, nullptr);
    }
    _done = true;
    engine::Log::Info("AdsShowcase: " + _kind + " at frame " +
                      std::to_string(engine::Time::FrameCount()));
}

}  // namespace app
