// Opens its menu on click; see ButtonOpenMenu.h.
#include "framework/menus/ButtonOpenMenu.h"

#include "engine/ui/Button.h"
#include "framework/menus/MenusService.h"

namespace corvane {

void ButtonOpenMenu::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonOpenMenu::OnClick() {
    if (!_menu) _menu = MenusService::GetMenu(_menuStr);
    MenusService::Show(_menu, nullptr);
}

}  // namespace corvane
