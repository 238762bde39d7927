// A returning player for scene tests about other things: each time the menu scene loads, the
// language counts as chosen and the first game as played, so neither the language menu nor
// the tutorial opens over what the test taps. Install again after engine::Engine::Reset.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/SceneManager.h"
#include "framework/localization/LocalizationService.h"
#include "framework/services/resources/ResourcesService.h"

namespace app::testing {

struct SeasonedPlayer {
    static engine::SubscriptionId Install() {
        return engine::SceneManager::SceneLoaded().Subscribe(
            [](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.BuildIndex() != 2) return;
                if (auto* loc = corvane::LocalizationService::Instance();
                    loc && !loc->IsUserSetLanguage())
                    loc->ChangeLanguage(loc->CurrentLanguage());
                if (auto* res = corvane::ResourcesService::Instance();
                    res && res->GetResourceValueInt("gamePlays", 0) == 0)
                    res->SetResource("gamePlays", 1);
            });
    }
};

}  // namespace app::testing
