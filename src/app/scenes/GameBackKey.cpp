// See GameBackKey.h.
#include "app/scenes/GameBackKey.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/exit/EndGame.h"
#include "framework/menus/MenusService.h"
#include "tilegame/menus/LoseMenu.h"
#include "tilegame/menus/WinMenu.h"

namespace app {

namespace {

// One slot for the whole program, created empty on first use, so it does not depend on the order
// in which statics are initialised.
std::function<void()>& InGameMenu() {
    static std::function<void()> open;
    return open;
}

// False both when no T exists yet and when it exists but is hidden.
template <typename T>
bool Shown() {
    auto* menu = corvane::MenusService::GetInstance<T>();
    return menu && menu->IsShow();
}

}  // namespace

void GameBackKey::SetInGameMenu(std::function<void()> open) {
    InGameMenu() = std::move(open);
}

void GameBackKey::Add(engine::RectTransform* root) {
    auto* rt = engine::RectTransform::Create("BackKey", root);
    rt->Stretch();
    rt->gameObject()->AddComponent<corvane::EndGame>()->SetSceneBackAction([] {
        // A won or lost level waits for the player's answer on its panel.
        if (Shown<tripletile::WinMenu>() || Shown<tripletile::LoseMenu>()) return;
        // Read at the key press, so the hook may be set before or after Add. Calling an empty
        // std::function would throw, hence the test.
        if (auto& open = InGameMenu()) open();
    });
}

}  // namespace app
