// See DifficultBtn.h.
#include "tilegame/menus/DifficultBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/TextLocalization.h"

namespace tripletile {

// One choice in the difficulty menu. Configure supplies the image and text that Init then fills,
// so it has to come first; Init also keeps the callback that OnClick runs.
void DifficultBtn::Configure(engine::UIImage* bgImage, corvane::TextLocalization* titleText) {
    _bgImage = bgImage;
    _titleText = titleText;
}

void DifficultBtn::Init(const corvane::DifficultConfig& config, engine::Color bgColor,
                        Callback clickCallback) {
    // Kept as a copy, so a later click does not depend on the caller's object.
    _config = config;
    _clickCallback = std::move(clickCallback);
    if (auto* image = _bgImage.Get()) image->SetColor(bgColor);
    if (auto* text = _titleText.Get()) text->SetText(config.Title, std::nullopt, true, "");
}

void DifficultBtn::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void DifficultBtn::OnClick() {
    // A click before Init finds no callback and does nothing.
    if (_clickCallback) _clickCallback(_config);
}

}  // namespace tripletile
