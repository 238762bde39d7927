// See MainMenuLayout.h.
#include "app/scenes/menu/MainMenuLayout.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/menu/ContentFitter.h"
#include "app/scenes/menu/LivesPopups.h"
#include "app/scenes/menu/MenuEntries.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/lives/Life_Manager.h"
#include "framework/resourcesviews/TextResourceValue.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/menus/ButtonContinue.h"
#include "tilegame/menus/ButtonPlay.h"
#include "tilegame/menus/ButtonPlayDiff.h"
#include "tilegame/menus/MainMenu.h"

namespace app::menu {
namespace {

using engine::Vector2;
namespace th = theme;

// Lays out the menu scene's top bar and main menu as nested rectangles, then hands the labels,
// buttons and slots to the components that run them. BuildMainMenu makes the title, the level card
// and the bottom row in that order, because the card adds the MainMenu component and returns the
// ButtonPlay that the difficulty entry needs. The Place functions fill the slots for settings,
// shop, wheel, collection and picture. The top bar is built separately, and its lives pill looks
// up the play button only when tapped.
constexpr ui::Anchor LeftMiddle{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
constexpr ui::Anchor RightMiddle{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
constexpr Vector2 PillSize{350, 110};
// Clicks on the play button between two interstitials.
constexpr int PlayClicksPerInterstitial = 3;

// Goes through ButtonPlay because that component was given the heart popup's prefab. When the
// scene has no ButtonPlay, the tap does nothing.
void OpenHeartPopup() {
    if (auto* play = engine::GameObject::FindObjectOfType<tripletile::ButtonPlay>())
        play->ShowHeartPopup();
}

void BuildLivesPill(engine::RectTransform* bar) {
    // Starts 24 right of the settings slot: 120 + 24 = 144 from the bar's left edge.
    auto* pill = ui::Rect("Lives", bar, LeftMiddle, {CornerSlotSize + 24, 0}, PillSize);
    auto* pillImage = ui::Paint(pill, th::Pill, th::RadiusPill);
    auto* heart = ui::Rect("Heart", pill, LeftMiddle, {-14, 4}, {128, 128});
    ui::Emoji(heart, "Glyph", "❤️", 128);
    auto* count = ui::Label(heart, "Count", "5", th::TextBody, th::TextLight, true);
    auto* timeRt = ui::Rect("Time", pill, ui::Fill);
    // Keeps the time between the heart, which ends at 114, and the plus, whose slot takes 12 to 96
    // from the right. That leaves 350 - 118 - 106 = 126 for the text, so a larger font or pill
    // icon needs these offsets checked.
    timeRt->SetOffsets({118, 0}, {-(BadgeSlotSize + 22), 0});
    auto* time = ui::Label(timeRt, "Text", corvane::Life_Manager::FullText, th::TextBody,
                           th::TextLight, true);
    auto* plusSlot =
        ui::Rect("PlusSlot", pill, RightMiddle, {-12, 0}, {BadgeSlotSize, BadgeSlotSize});
    auto* plus = MakeBadgeButton(plusSlot);
    plus->OnClick.Subscribe(OpenHeartPopup);

    // The pill is a button as well, so a tap beside the small plus opens the same popup. The plus
    // already has its click sound from MakeBadgeButton; this button needs its own.
    auto* main = pill->gameObject()->AddComponent<engine::Button>();
    main->SetTargetGraphic(pillImage);
    AddClickSound(main);
    main->OnClick.Subscribe(OpenHeartPopup);
    pill->gameObject()->AddComponent<corvane::Life_Manager>()->Configure(
        count, time, plusSlot->gameObject(), pill->gameObject());
}

void BuildCoinsPill(engine::RectTransform* bar) {
    auto* pill = ui::Rect("Coins", bar, RightMiddle, {0, 0}, PillSize);
    ui::Paint(pill, th::Pill, th::RadiusPill);
    auto* icon = ui::Rect("Icon", pill, LeftMiddle, {-10, 0}, {120, 120});
    ui::Emoji(icon, "Glyph", "🪙", 112);
    auto* valueRt = ui::Rect("Value", pill, ui::Fill);
    valueRt->SetOffsets({112, 0}, {-(BadgeSlotSize + 22), 0});
    auto* value = ui::Label(valueRt, "Text", "0", th::TextBody, th::TextLight, true);
    // Configure gets only the resource key and no label, so the component goes on the label's own
    // object.
    value->gameObject()->AddComponent<corvane::TextResourceValue>()->Configure(
        corvane::ResourcesService::CoinKey);
    PlaceCoinShopEntry(
        ui::Rect("ShopSlot", pill, RightMiddle, {-12, 0}, {BadgeSlotSize, BadgeSlotSize}));
}

void BuildTitle(engine::RectTransform* content) {
    auto* logo = ui::Rect("Logo", content, ui::TopCenter, {0, -10}, {640, 230});
    const char* glyphs[] = {"🍎", "🍀", "⭐"};
    for (int i = 0; i < 3; ++i) {
        // The three tiles stand at x = -200, 0 and 200, with the middle one raised by 24. They are
        // turned by 9, 0 and -9 degrees, which fans them out.
        auto* tile = ui::Rect("LogoTile", logo, ui::Center,
                              {(i - 1) * 200.0f, i == 1 ? 24.0f : 0.0f}, {190, 190});
        tile->SetLocalRotation((1 - i) * 9.0f);
        ui::Paint(tile, th::TileEdge, th::RadiusTile, 0, {}, 12);
        auto* face = ui::Stretch("Face", tile);
        // Lifting the face's bottom edge by 14 leaves a strip of the darker tile visible below it,
        // as the tile's thickness.
        face->SetOffsets({0, 14}, {0, 0});
        ui::Paint(face, th::TileFace, th::RadiusTile, 5, th::TileEdgeLine);
        ui::Emoji(face, "Glyph", glyphs[i], 140);
    }
    auto* name = ui::Rect("Name", content, ui::TopCenter, {0, -250}, {1000, 150});
    ui::LocalizedLabel(name, "Text", "strGameTitle", th::TextHuge, th::TextLight, true);
    auto* tagline = ui::Rect("Tagline", content, ui::TopCenter, {0, -395}, {1000, 70});
    ui::LocalizedLabel(tagline, "Text", "strTagline", th::TextBody, engine::Color{1, 1, 1, 0.8f});
}

// The level card: its number on a ribbon, its picture, continue and play.
tripletile::ButtonPlay* BuildLevelCard(engine::GameObject& o, engine::RectTransform* content) {
    // The card fills the lower 950 of the 1560 tall content, so its top is 610 down and its ribbon
    // reaches up to 554. The tagline ends at 465, so a taller card or title block eats into that
    // gap of 89.
    auto* card = ui::Rect("LevelCard", content, ui::BottomCenter, {0, 0}, {840, 950});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 18);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 56}, {520, 132});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    auto* level = ui::Label(ribbon, "Text", "", th::TextLarge, th::TextLight, true);

    const int number = tripletile::MainMenu::CurrentLevel();
    // The frame is 460 square and spans 96 to 556 below the card's top. The ribbon ends at 76 and
    // the button column starts at 950 - 28 - 336 = 586, so it has 20 free above and 30 below.
    auto* frame = ui::Rect("PictureFrame", card, ui::TopCenter, {0, -96},
                           {PictureSlotSize + 30, PictureSlotSize + 30});
    ui::Paint(frame, th::TileEdge, th::RadiusCard, 0, {}, 10);
    // The inset of 15 on each side takes back the 30 added to the frame, so the slot is exactly
    // PictureSlotSize.
    auto* slot = ui::Stretch("PictureSlot", frame, 15);
    ui::Paint(slot, th::BackgroundDeep, th::RadiusCard - 12);
    // A faint picture icon shows in the frame until the level's picture is painted over it.
    auto* icon = ui::Emoji(slot, "PictureIcon", "🖼️", PictureSlotSize * 0.5f);
    icon->SetColor({1, 1, 1, 0.55f});
    PlaceLevelPicture(slot, number);

    auto* buttons = ui::Rect("Buttons", card, ui::BottomStretch, {0, 28}, {0, 336});
    // The group places both buttons, which is why they are created with an empty position.
    auto* column = buttons->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(24);
    column->SetChildAlignment(engine::TextAlign::Center, engine::VerticalAlign::Middle);
    auto* resume = ui::LocalizedButton(buttons, "ContinueButton", "strContinue", th::Accent,
                                       th::AccentEdge, ui::Center, {}, {600, 140}, th::TextLarge);
    resume->gameObject()->AddComponent<tripletile::ButtonContinue>();
    auto* play = ui::LocalizedButton(buttons, "PlayButton", "strPlay", th::Play, th::PlayEdge,
                                     ui::Center, {}, {600, th::ButtonHeight}, th::TextTitle);
    auto* start = play->gameObject()->AddComponent<tripletile::ButtonPlay>();
    start->Configure(HeartPopup(), PlayClicksPerInterstitial);
    // MainMenu is added here, where its label and buttons exist, but on the menu's root, where
    // BuildMainMenu fetches it again.
    o.AddComponent<tripletile::MainMenu>()->Configure(level, play, resume);
    return start;
}

// The mode entry: the difficulty menu rises from just above it.
engine::Button* BuildDifficultyEntry(engine::RectTransform* row, tripletile::ButtonPlay* play) {
    auto* slot = ui::Rect("DifficultySlot", row, ui::Center, {0, 0}, {SideSlotSize, SideSlotSize});
    auto* entry = MakeEntryButton(slot, "🎯", "strMode");
    // An empty rectangle with no image, used only as a position: its top is 30 above the slot.
    auto* marker = ui::Rect("MenuMarker", slot, ui::TopCenter, {0, 30}, {10, 10});
    entry->gameObject()->AddComponent<tripletile::ButtonPlayDiff>()->Configure(marker, play);
    return entry;
}

}  // namespace

void BuildTopBar(engine::RectTransform* safeArea) {
    auto* bar = ui::Rect("TopBar", safeArea, ui::TopStretch, {0, -TopBarTop},
                         {-2 * th::SideMargin, TopBarHeight});
    PlaceSettingsEntry(
        ui::Rect("SettingsSlot", bar, LeftMiddle, {0, 0}, {CornerSlotSize, CornerSlotSize}));
    BuildLivesPill(bar);
    BuildCoinsPill(bar);
    // Runs once the slot and both pills are in the bar, so the whole tree is there to be mirrored.
    ui::MirrorTreeInRtl(bar);
}

void BuildMainMenu(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<engine::Animator>()->SetController(ui::MenuAnimator());

    auto* middle = ui::Stretch("Middle", rt);
    // Leaves 250 free at the bottom, where the row ends at 24 + 210 = 234, and 24 + 120 + 20 = 164
    // at the top for the bar. Changing the height of either means checking these offsets.
    middle->SetOffsets({th::SideMargin, BottomRowHeight},
                       {-th::SideMargin, -(TopBarTop + TopBarHeight + 20)});
    auto* content = ui::Rect("Content", middle, ui::Center, {}, ContentSize);
    // The content keeps its fixed design size and grows by 1.15 at most, to 1150 by 1794.
    middle->gameObject()->AddComponent<ContentFitter>()->SetContent(content, 1.15f);
    BuildTitle(content);
    auto* play = BuildLevelCard(o, content);

    auto* row = ui::Rect("BottomRow", rt, ui::BottomStretch, {0, 24},
                         {-2 * (th::SideMargin + 40), SideSlotSize + 20});
    PlaceWheelEntry(ui::Rect("WheelSlot", row, LeftMiddle, {0, 0}, {SideSlotSize, SideSlotSize}));
    PlaceCollectionEntry(
        ui::Rect("CollectionSlot", row, RightMiddle, {0, 0}, {SideSlotSize, SideSlotSize}));
    // Needs BuildLevelCard to have run, since that is where MainMenu is added to `o`.
    o.GetComponent<tripletile::MainMenu>()->SetDifficultyButton(BuildDifficultyEntry(row, play));
    ui::MirrorTreeInRtl(row);
}

}  // namespace app::menu
