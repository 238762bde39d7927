// See HintsShowcase.h.
#include "app/dev/HintsShowcase.h"

#include "engine/scene/GameObject.h"
#include "framework/hints/ButtonHint.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {

// Sets the balances of a running level first and then clicks its real cells and buttons, so the
// clicks meet the prepared amounts. Without the services or a game it changes nothing but still
// returns true, as the name was its own.
bool HintsShowcase::Show(const std::string& name) {
    if (!IsKnown(name)) return false;
    auto* resources = corvane::ResourcesService::Instance();
    auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
    auto* game = view ? view->TileGame() : nullptr;
    if (!resources || !game) return true;
    for (const char* id : {"hint_lamp", "hint_shuffle"})
        resources->ChangeResource(id, -resources->GetResourceValue(id));
    // ChangeResource takes a difference: 200 coins get -140 and 10 coins get 50, both ending at
    // 60.
    resources->ChangeResource(corvane::ResourcesService::CoinKey,
                              60 - resources->GetResourceValue(corvane::ResourcesService::CoinKey));
    for (const auto& cell : game->Cells()) {
        if (cell->IsAvailable()) {
            cell->Click();
            break;
        }
    }
    // Granted before the press below, which would otherwise meet an empty stock as in `hintcoins`.
    if (name == "hintlamp") resources->ChangeResource("hint_lamp", 1);
    if (name != "hints") {
        for (auto* button : engine::GameObject::FindObjectsOfType<corvane::ButtonHint>()) {
            if (button->Hint() && button->Hint()->LogicClass == "LampHint") button->OnClick();
        }
    }
    return true;
}

}  // namespace app
