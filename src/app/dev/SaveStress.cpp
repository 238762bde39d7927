#include "app/dev/SaveStress.h"

#include <cstdio>

#include "framework/services/progress/LevelsProgressService.h"
#include "framework/services/resources/ResourcesService.h"

namespace app {

void SaveStress::Update() {
    auto* resources = corvane::ResourcesService::Instance();
    auto* progress = corvane::LevelsProgressService::Instance();
    if (!resources || !progress || !resources->IsComplete() || !progress->IsComplete()) return;
    resources->ChangeResource(corvane::ResourcesService::CoinKey, 1);
    int coin = resources->GetResourceValueInt(corvane::ResourcesService::CoinKey);
    // One more record every 16 saves keeps the progress file growing and changing.
    progress->SetProgress(coin / 16, "stress " + std::to_string(coin),
                          corvane::LevelProgressType::Started);
    progress->Save();
    // Unbuffered: the line must be out before the next save can be interrupted.
    std::fprintf(stderr, "stress: saved coin=%d levels=%zu\n", coin,
                 progress->Progress()->Levels.size());
}

}  // namespace app
