// See HintButtonTemplate.h.
#include "app/scenes/game/HintButtonTemplate.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "engine/popup/Popup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/gold/GoldShop.h"
#include "framework/hints/ButtonHint.h"
#include "framework/localization/TextLocalization.h"
#include "framework/resourcesviews/TextResourceValue.h"
#include "framework/services/sound/SoundElement.h"
#include "framework/services/sound/SoundIds.h"

namespace app {
namespace {

namespace th = theme;
using engine::Vector2;

// Builds the hint key and the popup offered when coins run short. BuildKey creates the key's face,
// icon, empty name label and three badges, then hands the parts to ButtonHint, which works with
// them from there. It also passes on the coin popup's prefab and parent. In that popup the watch
// button asks the gold shop for a video and closes the popup, while the cross only closes it.
constexpr Vector2 kKeySize{250, 176};
// Both anchors sit on the parent's top-right corner and the pivot is the centre, so a position
// given with this anchor places the middle of the element relative to that corner.
constexpr ui::Anchor kCorner{{1, 1}, {1, 1}, {0.5f, 0.5f}};
constexpr engine::Color kKeyFace = engine::Color::FromRgba(0xFFF3DCFF);
constexpr engine::Color kKeyEdge = engine::Color::FromRgba(0xD9A95FFF);
constexpr engine::Color kAdFace = engine::Color::FromRgba(0x8E5BD8FF);
constexpr engine::Color kAdEdge = engine::Color::FromRgba(0x633AA6FF);

// A pill in the key's top-right corner, a little outside it so it reads as a badge.
engine::RectTransform* Badge(engine::RectTransform* key, const std::string& name, Vector2 size,
                             engine::Color face, engine::Color edge) {
    // The offset moves the badge's centre in from the corner. An 80 by 80 badge therefore sticks
    // out 18 to the right (40 - 22) and 26 above (40 - 14).
    auto* badge = ui::Rect(name, key, kCorner, {-22, -14}, size);
    // A radius of half the height makes the ends round, and a square badge becomes a circle.
    ui::Paint(badge, face, size.y * 0.5f, 5, edge, 6);
    ui::MirrorInRtl(badge);  // the leading corner, whichever way the language reads
    return badge;
}

void BuildKey(engine::GameObject& o, engine::GameObject* popupParent) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->SetSize(kKeySize);
    auto* group = o.AddComponent<engine::CanvasGroup>();
    auto* face = ui::Paint(rt, kKeyFace, th::RadiusButton, 6, kKeyEdge, 12);
    auto* button = o.AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    auto* sound = o.AddComponent<corvane::SoundElement>();
    sound->Configure(corvane::SoundIds::Click, corvane::VibrationType::VeryLight);
    sound->PlayOnClick(button);

    auto* icon = ui::Emoji(rt, "Icon", "💡", 96);
    icon->Rect()->SetAnchoredPosition({0, 22});
    // HintBar::Bind looks this child up by the name "Name" and localizes the text inside it, so
    // the label starts empty and the name must stay the same in both places.
    auto* nameRt = ui::Rect("Name", rt, ui::BottomStretch, {0, 12}, {-24, 50});
    ui::Label(nameRt, "Text", "", th::TextSmall - 4, th::TextDark, true);

    // The count, price and video badges share one corner and would overlap if shown together. All
    // three are created here and given to ButtonHint.
    auto* count = Badge(rt, "Count", {80, 80}, th::Play, th::PlayEdge);
    auto* countText = ui::Label(count, "Text", "", th::TextSmall, th::TextLight, true);
    auto* countValue = countText->gameObject()->AddComponent<corvane::TextResourceValue>();

    auto* price = Badge(rt, "Price", {150, 72}, th::Gold, th::AccentEdge);
    auto* coin = ui::Emoji(price, "Coin", "🪙", 46)->Rect();
    coin->SetAnchors({0, 0.5f}, {0, 0.5f});
    coin->SetAnchoredPosition({36, 0});
    auto* priceRt = ui::Rect("Amount", price, ui::Fill);
    // The amount starts at 60 to clear the coin, whose centre is 36 from the left, and ends 12
    // before the right edge: 78 of the badge's 150 units.
    priceRt->SetOffsets({60, 0}, {-12, 0});
    auto* priceText = ui::Label(priceRt, "Text", "", th::TextSmall, th::TextDark, true);

    auto* ad = Badge(rt, "Ad", {104, 72}, kAdFace, kAdEdge);
    ui::Emoji(ad, "Video", "🎬", 48);

    auto* hint = o.AddComponent<corvane::ButtonHint>();
    // Comes last because it needs every part built above. The group and the icon go along with the
    // badges and their texts.
    hint->Configure(ad->gameObject(), price->gameObject(), count->gameObject(), group, countValue,
                    priceText, icon);
    hint->SetCoinPopup(HintCoinPopup(), popupParent);
}

void BuildCoinPopup(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSize({820, 820});
    o.AddComponent<engine::CanvasGroup>();
    ui::Paint(rt, th::Card, th::RadiusCard, 6, th::Gold, 20);
    auto* ribbon = ui::Rect("Ribbon", rt, ui::TopCenter, {0, 60}, {640, 140});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    // The margins leave the title 580 of the ribbon's 640 units.
    ui::LocalizedLabel(ribbon, "Text", "strNotEnoughCoins", th::TextLarge - 8, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({30, 0}, {-30, 0});
    auto* coins = ui::Rect("Coins", rt, ui::TopStretch, {0, -130}, {0, 230});
    ui::Emoji(coins, "Coin", "🪙", 200);
    auto* body = ui::Rect("Offer", rt, ui::TopStretch, {0, -380}, {-120, 150});
    ui::LocalizedLabel(body, "Text", "strShopOffer", th::TextSmall + 4, th::TextDark)
        ->Widget()
        ->SetWrap(true);
    auto* popup = o.AddComponent<engine::Popup>();
    auto* watch =
        ui::LocalizedButton(rt, "WatchButton", "strWatch", th::Play, th::PlayEdge, ui::BottomCenter,
                            {0, 70}, {520, th::ButtonHeight}, th::TextTitle);
    // Both click callbacks hold a Ref, so a click after the popup is gone does nothing to it.
    engine::Ref<engine::Popup> popupRef = popup;
    watch->OnClick.Subscribe([popupRef] {
        // The shop is looked up at the click, not when the popup is built. Without a shop no video
        // is asked for, but the popup still closes.
        if (auto* shop = corvane::GoldShop::Instance()) shop->on_show_ad();
        if (auto* p = popupRef.Get()) p->Close();
    });
    auto* close = ui::Rect("Close", rt, kCorner, {-24, -24}, {110, 110});
    auto* closeFace = ui::Paint(close, th::Neutral, 55, 5, th::NeutralEdge, 6);
    ui::Label(close, "Cross", "✕", th::TextBody, th::TextLight, true);
    auto* closeButton = close->gameObject()->AddComponent<engine::Button>();
    closeButton->SetTargetGraphic(closeFace);
    closeButton->OnClick.Subscribe([popupRef] {
        if (auto* p = popupRef.Get()) p->Close();
    });
}

}  // namespace

engine::Prefab HintButtonTemplate(engine::GameObject* popupParent) {
    // The key may be built long after this call, so the parent is held as a Ref. A parent
    // destroyed in between reaches BuildKey as null, not as a dangling pointer.
    engine::Ref<engine::GameObject> parent = popupParent;
    return [parent](engine::GameObject& o) { BuildKey(o, parent.Get()); };
}

engine::Prefab HintCoinPopup() {
    return BuildCoinPopup;
}

}  // namespace app
