// See ButtonLanguage.h.
#include "framework/menus/language/ButtonLanguage.h"

#include "engine/ui/Button.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/language/LanguageMenu.h"

namespace corvane {

// Connects the Button on the same object, if there is one, to a static handler that asks
// MenusService for the LanguageMenu.
void ButtonLanguage::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->OnClick.Subscribe([] { OnClick(); });
}

void ButtonLanguage::OnClick() {
    MenusService::Show<LanguageMenu>();
}

}  // namespace corvane
