// The coin shop entry of the main menu: the plus badge on the coin pill opens the shop panel.
#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/menu/CoinShop.h"
#include "app/scenes/menu/MenuEntries.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/gold/GoldShop.h"
#include "framework/gold/GoldShopMenu.h"
#include "framework/gold/Gold_Coin_Plus.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/BackClosesMenu.h"
#include "framework/menus/MenusService.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundIds.h"

namespace app::menu {
namespace {

namespace th = theme;

// A card over a light dim: title ribbon, the coins on offer, the offer and the watch button.
void BuildCoinShopPanel(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<engine::Animator>()->SetController(ui::MenuAnimator());
    ui::Paint(ui::Stretch("Dim", rt, -th::DimReach), th::Dim);
    auto* card = ui::Rect("Card", rt, ui::Center, {0, 40}, {820, 900});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::Gold, 20);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 60}, {640, 140});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    auto* title =
        ui::LocalizedLabel(ribbon, "Text", "strCoinShop", th::TextLarge, th::TextLight, true);
    // Long titles ("Бесплатные монеты") shrink to fit; a margin keeps them off the ribbon's ends.
    title->gameObject()->GetComponent<engine::RectTransform>()->SetOffsets({30, 0}, {-30, 0});

    auto* coins = ui::Rect("Coins", card, ui::TopStretch, {0, -140}, {0, 300});
    ui::Emoji(coins, "Coin", "🪙", 250);
    auto* badge = ui::Rect("Amount", coins, ui::Center, {170, -95}, {230, 110});
    ui::Paint(badge, th::Play, 55, 5, th::PlayEdge, 6);
    ui::Label(badge, "Text", "+" + std::to_string(corvane::GoldShop::RewardGold), th::TextLarge,
              th::TextLight, true);

    auto* body = ui::Rect("Offer", card, ui::TopStretch, {0, -470}, {-120, 150});
    auto* offer = ui::LocalizedLabel(body, "Text", "strShopOffer", th::TextSmall + 4, th::TextDark);
    offer->Widget()->SetWrap(true);

    auto* watch =
        ui::LocalizedButton(card, "WatchButton", "strWatch", th::Play, th::PlayEdge,
                            ui::BottomCenter, {0, 70}, {560, th::ButtonHeight}, th::TextTitle);
    auto* close = ui::Rect("Close", card, {{1, 1}, {1, 1}, {0.5f, 0.5f}}, {-24, -24}, {110, 110});
    auto* face = ui::Paint(close, th::Neutral, 55, 5, th::NeutralEdge, 6);
    ui::Label(close, "Cross", "✕", th::TextBody, th::TextLight, true);
    auto* closeButton = close->gameObject()->AddComponent<engine::Button>();
    closeButton->SetTargetGraphic(face);

    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::PopupOpen, false);
    auto* menu = o.AddComponent<corvane::GoldShopMenu>();
    o.AddComponent<corvane::BackClosesMenu>();
    menu->Configure(watch, closeButton);
    menu->SetNeedHideOtherMenus(false);
}

}  // namespace

corvane::MenuTemplatePtr CoinShopPanel() {
    static const auto panel = corvane::MenuTemplate::Of<corvane::GoldShopMenu>(BuildCoinShopPanel);
    return panel;
}

void PlaceCoinShopEntry(engine::RectTransform* slot) {
    // The shop that pays the video's coins; a copy made on a later visit gives way to the first.
    engine::GameObject::Create("GoldShop")->AddComponent<corvane::GoldShop>();
    auto* badge = MakeBadgeButton(slot);
    badge->gameObject()->AddComponent<corvane::Gold_Coin_Plus>();
    badge->OnClick.Subscribe([] { corvane::MenusService::Show<corvane::GoldShopMenu>(); });
}

}  // namespace app::menu
