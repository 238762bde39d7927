// See LanguageCell.h.
#include "framework/menus/language/LanguageCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/LocalizationData.h"

namespace corvane {

// Holds a row's widgets and paints them from two inputs, the language record and the selected
// flag. Configure has to come before Init, because Init writes the title and ends in SetSelected,
// which uses the colours. A click changes nothing in the row itself; whoever listens to its
// OnClick decides which rows become selected.
void LanguageCell::Configure(engine::UIImage* bgImage, engine::Text* titleTxt,
                             engine::Color activeColor, engine::Color passiveColor,
                             engine::GameObject* selectedImage) {
    _bgImage = bgImage;
    _titleTxt = titleTxt;
    _activeColor = activeColor;
    _passiveColor = passiveColor;
    _selectedImage = selectedImage;
}

// Wired when the row is made, so a row made and tapped in one frame still answers.
void LanguageCell::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick.Invoke(this); });
}

void LanguageCell::Init(const LocalizationData* data) {
    // Only the pointer is kept, so the record must outlive the row.
    _data = data;
    if (auto* title = _titleTxt.Get()) title->SetText(data ? data->LocalizedTitle : "");
    gameObject()->SetActive(true);
    // Also paints the passive colour and hides the mark.
    SetSelected(false);
}

void LanguageCell::SetSelected(bool value) {
    _isSelected = value;
    if (auto* bg = _bgImage.Get()) bg->SetColor(value ? _activeColor : _passiveColor);
    if (auto* mark = _selectedImage.Get()) mark->SetActive(value);
}

}  // namespace corvane
