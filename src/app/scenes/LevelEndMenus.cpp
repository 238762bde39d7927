// See LevelEndMenus.h.
#include "app/scenes/LevelEndMenus.h"

#include <vector>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/LevelRecord.h"
#include "app/scenes/WinStars.h"
#include "app/scenes/menu/ContentFitter.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/components/PK_size.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/ButtonGotoScene.h"
#include "framework/services/sound/SoundElement.h"
#include "framework/services/sound/SoundIds.h"
#include "tilegame/menus/LoseMenu.h"

namespace app {
namespace {

namespace th = theme;

// Between the top bar and the tray of the safe area: the panel leaves the tray in
// sight, so the player sees what filled it.
constexpr float PanelAreaBottom = th::TrayBottom + th::TrayHeight + 40;
// These limits equal the offsets GameScene gives its board area, so the panel takes the board's
// place. Change them together.
constexpr float PanelAreaTop = th::TopBarHeight + 60;

// A dimmed backdrop and a card centred above the tray, scaled down where the screen is short;
// returns the card.
engine::RectTransform* PanelFrame(engine::GameObject& o, float cardHeight) {
    // Adds the transform itself, so the builders must call this first and pass an object that has
    // none yet.
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<engine::Animator>()->SetController(ui::MenuAnimator());
    auto* dim = ui::Stretch("Dim", rt, -th::DimReach);  // past the edges while it pops
    ui::Paint(dim, th::Dim);
    auto* area = ui::Stretch("CardArea", rt);
    area->SetOffsets({th::SideMargin, PanelAreaBottom}, {-th::SideMargin, -PanelAreaTop});
    auto* card = ui::Rect("Card", area, ui::Center, {}, {880, cardHeight});
    // The card's rows use fixed coordinates, so the card is scaled as a whole instead of being
    // laid out again. A card 1100 high in an area 880 high needs a scale of 880 / 1100 = 0.8.
    area->gameObject()->AddComponent<ContentFitter>()->SetContent(card, 1.0f);
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    return card;
}

}  // namespace

// BuildWinMenu prints the normal reward from this struct and passes the same struct to WinMenu, so
// the amount shown and the amount configured come from one place. Designated initialisers must
// keep the order of the struct's fields.
tripletile::WinMenu::Rewards LevelEndMenus::Rewards() {
    // The caption's number and the multiplier agree, so the button pays what it says.
    return {.normalRewardGold = 10, .adRewardGold = 5, .claimX = 5, .tryShowIntersitial = true};
}

void LevelEndMenus::BuildWinMenu(engine::GameObject& o) {
    auto* card = PanelFrame(o, 1100);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 70}, {700, 150});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strLevelComplete", th::TextLarge, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({40, 0}, {-40, 0});
    auto* stars = ui::Rect("Stars", card, ui::TopStretch, {0, -150}, {0, 200});
    std::vector<engine::UIImage*> starImages;
    // The arc is worked out around index 1: star 0 sits at x -180, turned by 12, star 1 at 0,
    // upright, larger and 30 higher, star 2 at 180, turned by -12. With a count other than three
    // the row would no longer be centred.
    for (int i = 0; i < LevelRecord::MaxStars; ++i) {
        auto* image = ui::Emoji(stars, "Star", "⭐", i == 1 ? 170.0f : 130.0f);
        auto* star = image->Rect();
        star->SetAnchoredPosition({(i - 1) * 180.0f, i == 1 ? 20.0f : -10.0f});
        star->SetLocalRotation((1 - i) * 12.0f);
        starImages.push_back(image);
    }
    // Receives the images in index order, so it can only be configured once the loop has made
    // them.
    stars->gameObject()->AddComponent<WinStars>()->Configure(starImages);
    const auto rewards = Rewards();
    auto* caption = ui::Rect("Caption", card, ui::TopStretch, {0, -370}, {0, 70});
    ui::LocalizedLabel(caption, "Text", "strYourReward", th::TextSmall, th::TextMuted, true);
    auto* amountRt = ui::Rect("Amount", card, ui::TopStretch, {0, -440}, {0, 120});
    ui::Label(amountRt, "Text", "+" + std::to_string(rewards.normalRewardGold), th::TextTitle,
              th::TextDark, true);
    // Placed 150 to one side of the centred amount and mirrored, so the coin stays before the
    // number in either reading direction.
    auto* coin = ui::Emoji(amountRt, "Coin", "🪙", 100)->Rect();
    coin->SetAnchoredPosition({-150, 0});
    ui::MirrorInRtl(coin);
    // What the board itself paid while it was played.
    auto* boardRt = ui::Rect("BoardCoins", card, ui::TopStretch, {0, -560}, {-120, 60});
    // Left empty here; the label goes to WinMenu through Configure below.
    auto* boardCoins = ui::Label(boardRt, "Text", "", th::TextSmall - 4, th::TextMuted);

    // The advertised claim: the big button, with a pulsing film badge on the reading side and
    // the caption beside it.
    auto* claimX =
        ui::MakeButton(card, "ClaimX3Button", "", th::Play, th::PlayEdge, ui::BottomCenter,
                       {0, 250}, {640, th::ButtonHeight}, th::TextLarge);
    auto* claimXRt = claimX->GetComponent<engine::RectTransform>();
    // MakeButton returns the button, not its label, so the label is fetched from its children. It
    // was created with an empty caption, and WinMenu receives it to fill.
    auto* collectX = claimX->GetComponentInChildren<engine::Text>();
    // The badge is centred at 86 and 84 wide, so it covers 44 to 128; starting the caption at 130
    // keeps it clear. Caption and badge are both mirrored, or they would overlap in right-to-left
    // languages.
    collectX->Rect()->SetOffsets({130, 0}, {-50, 0});
    ui::MirrorInRtl(collectX->Rect());
    auto* badge =
        ui::Rect("Badge", claimXRt, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {86, 6}, {84, 84});
    auto* film = ui::Emoji(badge, "Film", "🎬", 70)->Rect();
    ui::MirrorInRtl(badge);
    // The pulse works on the film picture inside the badge, so the badge's own box keeps its size
    // and place.
    badge->gameObject()->AddComponent<corvane::PK_size>()->SetTarget(film);

    auto* claim = ui::LocalizedButton(card, "ClaimButton", "strClaim", th::Neutral, th::NeutralEdge,
                                      ui::BottomCenter, {0, 70}, {440, 140}, th::TextBody);
    auto* win = o.AddComponent<tripletile::WinMenu>();
    // Two labels and two buttons are passed side by side: board coins before the claim caption,
    // the advertised claim before the plain one. Swapping either pair would still compile.
    win->Configure(boardCoins, collectX, claimX, claim, rewards);
    // The sound is only prepared here and handed to WinMenu; building the panel does not play it.
    auto* fanfare = o.AddComponent<corvane::SoundElement>();
    fanfare->Configure(corvane::SoundIds::Win, corvane::VibrationType::Light);
    win->SetWinSound(fanfare);
}

// Same frame as the win panel but 980 high. The glyph covers 150 to 340 below the top and the text
// 350 to 500, while the buttons are measured from the bottom.
void LevelEndMenus::BuildLoseMenu(engine::GameObject& o) {
    auto* card = PanelFrame(o, 980);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 70}, {700, 150});
    ui::Paint(ribbon, th::Neutral, th::RadiusButton, 5, th::NeutralEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strOutOfSpace", th::TextLarge, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({40, 0}, {-40, 0});
    auto* glyph = ui::Rect("Glyph", card, ui::TopStretch, {0, -150}, {0, 190});
    ui::Emoji(glyph, "Picture", "📦", 170);
    auto* body = ui::Rect("Body", card, ui::TopStretch, {0, -350}, {-140, 150});
    auto* text =
        ui::LocalizedLabel(body, "Text", "strTrayFull", th::TextSmall + 4, th::TextDark)->Widget();
    text->SetWrap(true);
    auto* reward =
        ui::LocalizedButton(card, "ContinueButton", "strContinue", th::Play, th::PlayEdge,
                            ui::BottomCenter, {0, 250}, {640, th::ButtonHeight}, th::TextLarge);
    // The continue is an ad: the film badge says so before the tap.
    auto* rewardRt = reward->GetComponent<engine::RectTransform>();
    // Unlike the win panel's claim, this caption is already localised, so only its box is
    // adjusted. The numbers match that button: the badge ends at 128, the caption starts at 130.
    auto* continueRt = reward->GetComponentInChildren<engine::Text>()->Rect();
    continueRt->SetOffsets({130, 0}, {-50, 0});
    ui::MirrorInRtl(continueRt);
    auto* badge =
        ui::Rect("Badge", rewardRt, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {86, 6}, {84, 84});
    ui::Emoji(badge, "Film", "🎬", 70);
    ui::MirrorInRtl(badge);
    // This button reaches from 70 to 210 above the card's bottom and the continue button starts at
    // 250, which leaves 40 between a plain tap and one that leads to an ad.
    auto* home = ui::LocalizedButton(card, "HomeButton", "strHome", th::Neutral, th::NeutralEdge,
                                     ui::BottomCenter, {0, 70}, {440, 140}, th::TextBody);
    // The index comes from WinMenu, so the menu scene's number is kept in one place for both
    // panels.
    home->gameObject()->AddComponent<corvane::ButtonGotoScene>()->_sceneIndex =
        tripletile::WinMenu::MenuSceneIndex;
    auto* lose = o.AddComponent<tripletile::LoseMenu>();
    // Needs both finished buttons, so it comes after the layout; the continue button goes first.
    lose->Configure(reward, home);
    auto* sting = o.AddComponent<corvane::SoundElement>();
    sting->Configure(corvane::SoundIds::Lose, corvane::VibrationType::Failure);
    lose->SetLoseSound(sting);
}

}  // namespace app
