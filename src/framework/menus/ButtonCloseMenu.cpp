// Closes its menu on click; see ButtonCloseMenu.h.
#include "framework/menus/ButtonCloseMenu.h"

#include "engine/ui/Button.h"
#include "framework/menus/MenusService.h"

namespace corvane {

// Ties a button to the menu above it in the hierarchy, looked up once at start, so each click acts
// on that same menu.
void ButtonCloseMenu::Start() {
    _currentMenu = GetComponentInParent<BaseMenu>(true);
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonCloseMenu::OnClick() {
    // An empty or unknown name stays null, which leads to the hide.
    if (!_nextMenu) _nextMenu = MenusService::GetMenu(_nextMenuStr);
    if (_nextMenu) {
        MenusService::Show(_nextMenu, nullptr);
    } else {
        MenusService::Hide(_currentMenu.Get());
    }
}

}  // namespace corvane
