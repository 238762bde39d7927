// See LivesPopups.h.
#include "app/scenes/menu/LivesPopups.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/menu/MenuEntries.h"
#include "app/scenes/menu/NextLifeLabel.h"
#include "engine/popup/Popup.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/lives/LIfe_call.h"
#include "framework/localization/TextLocalization.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundIds.h"

namespace app::menu {
namespace {

namespace th = theme;

// The card every lives popup shows, with its ribbon title and a close cross; returns the card.
engine::RectTransform* PopupCard(engine::GameObject& o, engine::Vector2 size,
                                 const std::string& titleKey, engine::Color ribbonColor,
                                 engine::Color ribbonEdge) {
    // The root has the popup's fixed size and the card fills it, so offsets on the card can be
    // read against `size`.
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    auto* popup = o.AddComponent<engine::Popup>();
    auto* card = ui::Stretch("Card", rt);
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    // The ribbon leaves 80 free on each side: a 760 wide card gets a 600 wide ribbon. It rises 60
    // above the card and covers its top 80.
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 60}, {size.x - 160, 140});
    ui::Paint(ribbon, ribbonColor, th::RadiusButton, 5, ribbonEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", titleKey, th::TextLarge, th::TextLight, true);
    // Centred 24 inside the top right corner, so the 110 wide cross sticks out by 31. The radius
    // of 55 is half its size, which makes it round.
    auto* close = ui::Rect("Close", card, {{1, 1}, {1, 1}, {0.5f, 0.5f}}, {-24, -24}, {110, 110});
    auto* face = ui::Paint(close, th::Neutral, 55, 5, th::NeutralEdge, 6);
    ui::Label(close, "Cross", "✕", th::TextBody, th::TextLight, true);
    auto* button = close->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    AddClickSound(button);
    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::PopupOpen);
    engine::Ref<engine::Popup> ref = popup;
    // The handler holds a checked reference, so a click after the popup is gone does nothing.
    button->OnClick.Subscribe([ref] {
        if (ref) ref->Close();
    });
    return card;
}

// `y` counts from the card's top, so it is negative going down. The text keeps 60 free on each
// side of the card.
void Body(engine::RectTransform* card, const std::string& key, float y, float height) {
    auto* rt = ui::Rect("Body", card, ui::TopStretch, {0, y}, {-120, height});
    auto* label = ui::LocalizedLabel(rt, "Text", key, th::TextSmall + 4, th::TextDark);
    // The width is fixed, so a long translation has to wrap; `height` must leave room for its
    // lines.
    if (auto* text = label->Widget()) text->SetWrap(true);
}

void BuildGoldPopup(engine::GameObject& o) {
    auto* card = PopupCard(o, {760, 640}, "strNotEnoughCoins", th::Neutral, th::NeutralEdge);
    auto* glyph = ui::Rect("Glyph", card, ui::TopStretch, {0, -120}, {0, 150});
    ui::Emoji(glyph, "Coin", "🪙", 140);
    Body(card, "strEarnMoreCoins", -290, 110);
    auto* ok = ui::LocalizedButton(card, "OkButton", "strOk", th::Play, th::PlayEdge,
                                   ui::BottomCenter, {0, 60}, {380, 140}, th::TextBody);
    // PopupCard has to run first: it adds the Popup found here.
    engine::Ref<engine::Popup> popup = o.GetComponent<engine::Popup>();
    ok->OnClick.Subscribe([popup] {
        if (popup) popup->Close();
    });
}

void BuildHeartPopup(engine::GameObject& o) {
    auto* card = PopupCard(o, {800, 1200}, "strMoreLives", th::Accent, th::AccentEdge);
    auto* hearts = ui::Rect("Hearts", card, ui::TopStretch, {0, -150}, {0, 300});
    ui::Emoji(hearts, "Heart", "❤️", 280);
    // Sits low and to the right of the heart's centre, over its edge.
    auto* badge = ui::Rect("Five", hearts, ui::Center, {150, -90}, {170, 110});
    ui::Paint(badge, th::Play, 55, 5, th::PlayEdge, 6);
    ui::Label(badge, "Text", "+5", th::TextLarge, th::TextLight, true);

    auto* next = ui::Rect("NextLife", card, ui::TopStretch, {0, -480}, {-100, 80});
    auto* nextText = ui::Label(next, "Text", "", th::TextBody, th::TextMuted, true);
    // NextLifeLabel writes this text, so the label is created empty.
    next->gameObject()->AddComponent<NextLifeLabel>()->SetText(nextText);
    Body(card, "strRefillLives", -580, 150);

    auto* buy = ui::MakeButton(card, "BuyButton", "", th::Play, th::PlayEdge, ui::BottomCenter,
                               {0, 80}, {560, th::ButtonHeight}, th::TextTitle);
    // The price beside its coin.
    auto* price = buy->gameObject()->GetComponent<engine::RectTransform>();
    // The label's box runs from 120 to 560 across the button, so its middle is at 340, not 280,
    // clear of the coin at 70 to 180.
    auto* priceLabel = ui::Rect("Price", price, ui::Fill);
    priceLabel->SetOffsets({120, 0}, {0, 0});
    // The price here and the "+5" above are plain texts. LIfe_call is given neither number, so a
    // change to the trade means changing them by hand.
    ui::Label(priceLabel, "Text", "1000", th::TextTitle, th::TextLight, true);
    auto* coin = ui::Rect("Coin", price, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {70, 0}, {110, 110});
    ui::Emoji(coin, "Glyph", "🪙", 110);
    buy->gameObject()->AddComponent<corvane::LIfe_call>()->Configure(GoldPopup(), &o);
}

}  // namespace

// Returns the builder itself; nothing is created until the prefab is instantiated. GoldPopup works
// the same way.
engine::Prefab HeartPopup() {
    return BuildHeartPopup;
}

engine::Prefab GoldPopup() {
    return BuildGoldPopup;
}

}  // namespace app::menu
