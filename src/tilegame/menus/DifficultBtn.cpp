// See DifficultBtn.h.
#include "tilegame/menus/DifficultBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace tripletile {

std::function<std::string(const std::string&)>& DifficultBtn::TitleText() {
    static std::function<std::string(const std::string&)> text;
    return text;
}

void DifficultBtn::Configure(engine::UIImage* bgImage, engine::Text* titleText) {
    _bgImage = bgImage;
    _titleText = titleText;
}

void DifficultBtn::Init(const corvane::DifficultConfig& config, engine::Color bgColor,
                        Callback clickCallback) {
    _config = config;
    _clickCallback = std::move(clickCallback);
    if (auto* image = _bgImage.Get()) image->SetColor(bgColor);
    if (auto* text = _titleText.Get()) {
        auto& title = TitleText();
        text->SetText(title ? title(config.Title) : config.Title);
    }
}

void DifficultBtn::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void DifficultBtn::OnClick() {
    if (_clickCallback) _clickCallback(_config);
}

}  // namespace tripletile
