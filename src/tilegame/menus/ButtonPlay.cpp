// See ButtonPlay.h.
#include "tilegame/menus/ButtonPlay.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsService.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/lives/Life_Manager.h"
#include "framework/menus/MenusService.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "tilegame/menus/MainMenu.h"

namespace tripletile {

// Starts the current level from scratch and counts presses towards an interstitial. A press
// arrives through the subscription made in Start: OnClick checks the stored lives and either
// launches the level or opens the heart popup, then ad_show_count raises a counter kept in the
// player prefs. When the counter reaches the configured click count, a coroutine runs the request
// held in this function's static, which every button shares and which can be replaced through the
// returned reference.
std::function<void()>& ButtonPlay::TryShowInterstitial() {
    static std::function<void()> request = [] {
        if (auto* ads = corvane::AdsService::Instance()) ads->TryShowInterstitial();
    };
    return request;
}

void ButtonPlay::Configure(engine::Prefab heartPopupPrefab, int clickCount) {
    _heartPopupPrefab = std::move(heartPopupPrefab);
    _clickCount = clickCount;
}

void ButtonPlay::Start() {
    // A tap on a button already starting a level is no click: it neither starts nor counts.
    if (auto* button = GetComponent<engine::Button>()) {
        button->OnClick.Subscribe([this] {
            // Tested before OnClick, which sets the flag itself: the press that starts the level
            // still counts, and later ones do not. A press that only opens the heart popup leaves
            // the flag clear and counts too.
            if (_starting) return;
            OnClick();
            ad_show_count();
        });
    }
}

void ButtonPlay::OnClick() {
    if (_starting) return;
    // From the store: the scene need not hold a lives manager.
    if (corvane::Life_Manager::StoredLife() <= 0) {
        ShowHeartPopup();
        return;
    }
    _starting = true;
    int level = MainMenu::CurrentLevel();
    // Comes after the lives check, so a press with no life left keeps the saved progress.
    if (auto* progress = corvane::LevelsProgressService::Instance()) progress->ResetProgress(level);
    corvane::GameLauncher::PlayLevel(level, corvane::OrderAssetType::Levels, nullptr);
}

void ButtonPlay::ShowHeartPopup() {
    if (!_heartPopupPrefab) {
        engine::Log::Error("Heart Popup Prefab is not assigned!");
        return;
    }
    auto* menu = corvane::MenusService::GetInstance<MainMenu>();
    if (!menu || !menu->gameObject()->ActiveInHierarchy()) {
        engine::Log::Error("MainMenu2 object not found in the scene!");
        return;
    }
    engine::GameObject* popup =
        engine::GameObject::Instantiate(_heartPopupPrefab, menu->gameObject());
    if (!popup) return;
    if (auto* component = popup->GetComponent<engine::Popup>()) component->Open();
    if (auto* rt = popup->GetComponent<engine::RectTransform>()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({800, 1200});
        rt->SetLocalScale({1, 1});
    }
}

void ButtonPlay::ad_show_count() {
    if (_clickCount == 0) {
        engine::Log::Info("click_count is 0, no ads will be shown.");
        return;
    }
    int n = engine::PlayerPrefs::GetInt(AdCountKey, 0) + 1;
    engine::PlayerPrefs::SetInt(AdCountKey, n);
    engine::PlayerPrefs::Save();
    engine::Log::Info("ad_count value: " + std::to_string(n));
    // With a click count of 3, the first two presses store 1 and 2 and return here; the third
    // makes n 3, starts the request and stores 0 again.
    if (n < _clickCount) return;
    StartCoroutine([this] { return ShowAdsWithDelay(); });
    engine::PlayerPrefs::SetInt(AdCountKey, 0);
    engine::PlayerPrefs::Save();
    engine::Log::Info("ad_count reset to 0");
}

engine::Task ButtonPlay::ShowAdsWithDelay() {
    co_await engine::NextFrame();
    // Fetched after the wait, so a request replaced in the meantime is the one that runs; an empty
    // one is skipped.
    if (auto& request = TryShowInterstitial()) request();
}

}  // namespace tripletile
