// See TextWithIcon.h.
#include "framework/menus/texts/TextWithIcon.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace corvane {

// Lays out an icon and a text as one centred pair. SetText changes the caption and then calls
// Refresh, which measures the text, sizes the component to the pair and places both parts. SetIcon
// leaves the layout alone, because the width used is that of the icon's rect, not of its sprite.
void TextWithIcon::Configure(engine::UIImage* icon, engine::Text* text, bool needCentered,
                             float space, bool textFirst) {
    _icon = icon;
    _text = text;
    _needCentered = needCentered;
    _space = space;
    _textFirst = textFirst;
}

void TextWithIcon::SetIcon(engine::SpritePtr icon) {
    if (auto* image = _icon.Get()) image->SetSprite(std::move(icon));
}

void TextWithIcon::SetText(std::string str) {
    if (auto* text = _text.Get()) text->SetText(std::move(str));
    Refresh();
}

void TextWithIcon::Refresh() {
    if (!_needCentered) return;
    auto* text = _text.Get();
    auto* icon = _icon.Get();
    auto* own = GetComponent<engine::RectTransform>();
    // All the parts are checked before anything is resized, so an incomplete pair keeps its
    // layout.
    if (!text || !icon || !own) return;
    engine::RectTransform* textRt = text->gameObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* iconRt = icon->gameObject()->GetComponent<engine::RectTransform>();
    if (!textRt || !iconRt) return;
    engine::Vector2 preferred = text->PreferredSize();
    textRt->SetSize(preferred);
    float textWidth = preferred.x;
    float iconWidth = iconRt->Size().x;
    float width = iconWidth + _space + textWidth;
    own->SetWidth(width);
    // Positions are measured from the pair's middle, hence the half taken off below. With a text
    // of 100, an icon of 40 and a space of 10, the width is 150: text first puts their centres at
    // -25 and 55, icon first puts the icon at -55 and the text at 25.
    float half = width / 2.0f;
    auto placeX = [](engine::RectTransform* rt, float x) {
        rt->SetAnchoredPosition({x, rt->AnchoredPosition().y});
    };
    if (_textFirst) {
        placeX(textRt, textWidth / 2.0f - half);
        placeX(iconRt, textWidth + _space + iconWidth / 2.0f - half);
    } else {
        placeX(iconRt, iconWidth / 2.0f - half);
        placeX(textRt, iconWidth + _space + textWidth / 2.0f - half);
    }
}

}  // namespace corvane
