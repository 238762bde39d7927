// See TextMessageMenu.h.
#include "framework/menus/panels/TextMessageMenu.h"

#include <memory>

#include "engine/ui/Text.h"
#include "framework/menus/MenusService.h"

namespace corvane {
namespace {

// English texts of the keys this panel shows.
std::string EnglishText(const std::string& key) {
    if (key == "strNoAds") return "No video available right now. Please try again later.";
    if (key == "strNoSpins") return "No spins left today. Come back tomorrow!";
    return key;
}

}  // namespace

void TextMessageMenu::ShowWithText(const std::string& text) {
    auto data = std::make_shared<engine::DataTable>();
    data->Set("text", text);
    MenusService::Show<TextMessageMenu>(data);
}

void TextMessageMenu::SetData(const MenuDataPtr& data) {
    std::string key = data ? data->Get<std::string>("text", "") : "";
    if (auto* text = _text.Get()) text->SetText(EnglishText(key));
}

}  // namespace corvane
