// See TextMessageMenu.h.
#include "framework/menus/panels/TextMessageMenu.h"

#include <memory>

#include "framework/menus/MenusService.h"

namespace corvane {

// Carries a localization key to the panel in a one-entry table, from which SetData hands it to the
// label; missing data or a missing entry gives an empty key.
void TextMessageMenu::ShowWithText(const std::string& text) {
    auto data = std::make_shared<engine::DataTable>();
    data->Set("text", text);
    MenusService::Show<TextMessageMenu>(data);
}

void TextMessageMenu::SetData(const MenuDataPtr& data) {
    std::string key = data ? data->Get<std::string>("text", "") : "";
    if (auto* text = _text.Get()) text->SetText(key, std::nullopt, true, "");
}

}  // namespace corvane
