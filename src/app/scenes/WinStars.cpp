// See WinStars.h.
#include "app/scenes/WinStars.h"

#include "app/scenes/LevelRecord.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/LocalizationService.h"

namespace app {
namespace {

constexpr engine::Color Lit{1, 1, 1, 1};
constexpr engine::Color Unlit{0.2f, 0.2f, 0.25f, 0.35f};

}  // namespace

void WinStars::Configure(std::vector<engine::UIImage*> stars) {
    // The raw pointers become Refs here, so a star destroyed later reads as null in OnEnable() and
    // is skipped.
    _stars.assign(stars.begin(), stars.end());
}

void WinStars::OnEnable() {
    auto* record = engine::GameObject::FindObjectOfType<LevelRecord>();
    // Without a record in the scene all three stars are lit, so the player is not marked down for
    // missing data.
    int lit = record ? record->Stars() : LevelRecord::MaxStars;
    // Lit in reading order.
    auto* localization = corvane::LocalizationService::Instance();
    bool rtl = localization && localization->IsRightToLeft();
    const int count = int(_stars.size());
    // With three stars and two earned, left to right lights 0 and 1; right to left visits 2, 1, 0
    // and so lights 2 and 1.
    for (int i = 0; i < count; ++i)
        if (auto* star = _stars[std::size_t(rtl ? count - 1 - i : i)].Get())
            star->SetColor(i < lit ? Lit : Unlit);
    engine::Log::Info("Win: " + std::to_string(lit) + " stars");
}

}  // namespace app
