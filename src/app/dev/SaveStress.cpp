#include "app/dev/SaveStress.h"

#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/collection/GameCsvSave.h"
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
    // The picture record too: a pass over the pictures unlocks them one by one, the next pass
    // locks them again, so the count of unlocked pictures moves by at most one every save.
    int pictures = -1;
    if (auto* save = corvane::GameCsvSave::Instance(); save && save->ShippedPictures() > 0) {
        int n = save->ShippedPictures();
        int step = coin - 1;
        save->Loader()->UpdateLevelClearStatus(step % n + 1, (step / n) % 2 == 0);
        pictures = 0;
        for (const corvane::LevelInfo& row : save->Loader()->LoadCSV()) pictures += row.Clear == 1;
    }
    engine::PlayerPrefs::SetInt(CountKey, coin);
    engine::PlayerPrefs::Save();
    std::fprintf(stderr, "stress: saved coin=%d levels=%zu pictures=%d\n", coin,
                 progress->Progress()->Levels.size(), pictures);
}

}  // namespace app
