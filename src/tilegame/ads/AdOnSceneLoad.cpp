// See AdOnSceneLoad.h.
#include "tilegame/ads/AdOnSceneLoad.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "framework/ads/AdsService.h"

namespace tripletile {

// Finds the ads service, then counts this visit in the stored preferences. A visit that reaches
// click_count starts a delayed request and sets the count back to 0. Without a service the visit
// is not counted at all.
void AdOnSceneLoad::Start() {
    _adsService = engine::GameObject::FindObjectOfType<corvane::AdsService>();
    if (!_adsService) {
        engine::Log::Error("AdsService를 씬에서 찾을 수 없습니다!");
        return;
    }
    AdShowCount();
}

void AdOnSceneLoad::AdShowCount() {
    if (click_count == 0) {
        engine::Log::Info("click_count가 0이므로 광고를 표시하지 않습니다.");
        return;
    }
    // With click_count 3 the stored values run 1, 2, 3; the third starts the request and stores 0.
    int n = engine::PlayerPrefs::GetInt(AdCountKey, 0) + 1;
    engine::PlayerPrefs::SetInt(AdCountKey, n);
    engine::PlayerPrefs::Save();
    engine::Log::Info("ad_count 값: " + std::to_string(n));
    if (n < click_count) return;
    StartCoroutine([this] { return ShowAfterDelay(); });
    engine::PlayerPrefs::SetInt(AdCountKey, 0);
    engine::PlayerPrefs::Save();
    engine::Log::Info("ad_count를 0으로 초기화했습니다");
}

engine::Task AdOnSceneLoad::ShowAfterDelay() {
    co_await engine::WaitForSeconds(adDelay);
    // Fetched again after the wait, as the service may have gone meanwhile.
    if (auto* service = _adsService.Get()) service->TryShowInterstitial();
}

}  // namespace tripletile
