#include "app/dev/SaveStress.h"

#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "framework/services/resources/ResourcesService.h"

namespace app {

void SaveStress::Update() {
    auto* resources = corvane::ResourcesService::Instance();
    auto* progress = corvane::LevelsProgressService::Instance();
    if (!resources || !progress || !resources->IsComplete() || !progress->IsComplete()) return;
    int coin = resources->GetResourceValueInt(corvane::ResourcesService::CoinKey) + 1;
    // Unbuffered, before the first write: a kill after this line may have landed inside one.
    std::fprintf(stderr, "stress: saving coin=%d\n", coin);
    resources->ChangeResource(corvane::ResourcesService::CoinKey, 1);
    // One more record every 16 saves keeps the progress file growing and changing.
    progress->SetProgress(coin / 16, "stress " + std::to_string(coin),
                          corvane::LevelProgressType::Started);
    progress->Save();
    engine::PlayerPrefs::SetInt(CountKey, coin);
    engine::PlayerPrefs::Save();
    std::fprintf(stderr, "stress: saved coin=%d levels=%zu\n", coin,
                 progress->Progress()->Levels.size());
}

}  // namespace app
