// The settings entry of the main menu: top left of the menu's top bar.
#include "app/scenes/menu/MenuEntries.h"
#include "engine/ui/Button.h"
#include "framework/menus/MenusService.h"
#include "tilegame/menus/SettingsMenu.h"

namespace app::menu {

void PlaceSettingsEntry(engine::RectTransform* slot) {
    auto* button = MakeCornerButton(slot, "⚙️");
    button->gameObject()->SetName("SettingsEntry");
    button->OnClick.Subscribe([] { corvane::MenusService::Show<tripletile::SettingsMenu>(); });
}

}  // namespace app::menu
