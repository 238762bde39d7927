// The wheel entry of the main menu: bottom left of the main menu; it opens the prize wheel.
#include "app/scenes/menu/MenuEntries.h"
#include "engine/ui/Button.h"
#include "framework/menus/MenusService.h"
#include "tilegame/spin/SpinMenu.h"

namespace app::menu {

void PlaceWheelEntry(engine::RectTransform* slot) {
    engine::Button* button = MakeEntryButton(slot, "🎡", "strWheel");
    button->gameObject()->SetName("ButtonWheel");
    button->OnClick.Subscribe([] { corvane::MenusService::Show<tripletile::SpinMenu>(); });
}

}  // namespace app::menu
