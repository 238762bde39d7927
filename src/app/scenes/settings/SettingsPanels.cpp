// See SettingsPanels.h.
#include "app/scenes/settings/SettingsPanels.h"

#include <map>
#include <memory>
#include <vector>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/menu/ContentFitter.h"
#include "app/scenes/menu/MenuEntries.h"
#include "app/scenes/settings/CurrentLanguageLabel.h"
#include "app/scenes/settings/SettingsDesign.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/BackClosesMenu.h"
#include "framework/menus/ButtonCloseMenu.h"
#include "framework/menus/language/ButtonLanguage.h"
#include "framework/menus/language/LanguageCell.h"
#include "framework/menus/language/LanguageMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/menus/settings/ButtonPrivacyPolicy.h"
#include "framework/menus/settings/ButtonPurchaseResources.h"
#include "framework/menus/settings/ButtonSettingSwitch.h"
#include "framework/menus/settings/ButtonSwitchOnOff.h"
#include "framework/menus/tutorial/ButtonTutorial.h"
#include "framework/menus/tutorial/TutorialMenu.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundIds.h"
#include "tilegame/menus/SettingsMenu.h"

namespace app {
namespace {

namespace th = theme;
using engine::Vector2;

constexpr float CardWidth = 900.0f;
constexpr float RowHeight = 132.0f;
// Rows follow each other at RowHeight + RowGap = 150. Row, the height of the settings card and the
// place of the reward button all count with this step.
constexpr float RowGap = 18.0f;

// The frame every panel here shares: a dim that takes the taps behind it, a card, a ribbon
// with the title and a round close button in the corner. Returns the card.
engine::RectTransform* Frame(engine::GameObject& o, float cardHeight, const std::string& titleKey,
                             engine::Button** close) {
    // Builds the shared parts on the template's root object `o` and leaves the menu component to
    // the caller. The close button gets its look and click sound here but no action: BuildSettings
    // adds ButtonCloseMenu to it, the other two hand it to their menu's Configure.
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    auto* animator = o.AddComponent<engine::Animator>();
    animator->SetController(ui::MenuAnimator());
    // Shown over a paused level too, where game time stands still.
    animator->SetUnscaledTime(true);
    ui::Paint(ui::Stretch("Dim", rt, -th::DimReach), th::Dim);
    // The card keeps its design and shrinks to fit short screens, ribbon included.
    auto* area = ui::Stretch("Area", rt);
    // The margin at the top is the wide one, 96 against 24 at the bottom, because the ribbon is
    // raised 66 above the card's top edge.
    area->SetOffsets({16, 24}, {-16, -96});
    auto* card = ui::Rect("Card", area, ui::Center, {0, 0}, {CardWidth, cardHeight});
    area->gameObject()->AddComponent<ContentFitter>()->SetContent(card, 1.0f);
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 66}, {640, 140});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", titleKey, th::TextLarge, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({40, 0}, {-40, 0});
    // The anchor is the card's top right corner and the pivot the button's middle, so with a size
    // of 110 and an inset of 24 the button reaches 55 - 24 = 31 past both edges. The radius of 55
    // below is half the size, which makes it round.
    auto* closeRt = ui::Rect("Close", card, {{1, 1}, {1, 1}, {0.5f, 0.5f}}, {-24, -24}, {110, 110});
    auto* face = ui::Paint(closeRt, th::Neutral, 55, 5, th::NeutralEdge, 6);
    ui::Label(closeRt, "Cross", "✕", th::TextBody, th::TextLight, true);
    auto* closeButton = closeRt->gameObject()->AddComponent<engine::Button>();
    closeButton->SetTargetGraphic(face);
    menu::AddClickSound(closeButton);
    ui::MirrorInRtl(closeRt);
    if (close) *close = closeButton;
    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::PopupOpen);
    return card;
}

// The rectangle of row `index` below the ribbon.
engine::RectTransform* Row(engine::RectTransform* card, const std::string& name, int index) {
    // Row 0 starts 170 below the card's top, row 1 at 320, row 5 at 920. The index is the only
    // thing that places a row, so two rows with the same index would lie on each other.
    const float top = -170.0f - index * (RowHeight + RowGap);
    return ui::Rect(name, card, ui::TopStretch, {0, top}, {-100, RowHeight});
}

// An emoji at the row's start and a label after it; both change sides in Arabic.
void RowCaption(engine::RectTransform* row, const std::string& emoji, const std::string& key,
                float labelEnd) {
    // Centred 56 from the row's start and 96 wide, the icon covers 8 to 104; the caption begins at
    // 130.
    auto* icon = ui::Rect("Icon", row, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {56, 0}, {96, 96});
    ui::Emoji(icon, "Glyph", emoji, 84);
    ui::MirrorInRtl(icon);
    auto* labelRt = ui::Rect("Caption", row, ui::Fill);
    // `labelEnd` is the space kept free at the row's end. Switch rows pass 230, as their switch
    // covers the last 20 to 200; link rows pass 40.
    labelRt->SetOffsets({130, 0}, {-labelEnd, 0});
    ui::LocalizedLabel(labelRt, "Text", key, th::TextBody, th::TextDark, true,
                       engine::TextAlign::Left);
    ui::MirrorInRtl(labelRt);
}

// The on/off switch: a green track with its knob on the right, or a grey one with the knob on
// the left (mirrored in Arabic, where "on" is the reading start).
engine::GameObject* SwitchFace(engine::RectTransform* parent, const std::string& name, bool on) {
    // Fills the whole track, so the "On" and "Off" faces lie exactly on each other. Neither takes
    // taps, which leaves them to the row.
    auto* rt = ui::Stretch(name, parent);
    ui::Paint(rt, on ? th::Play : engine::Color::FromRgba(0xC9C2B6FF), 48, 4,
              on ? th::PlayEdge : engine::Color::FromRgba(0xA59D90FF))
        ->SetRaycastTarget(false);
    // The knob's centre is 46 from the end of the track; with half its width being 38, a rim of 8
    // stays visible. The same numbers with the sign turned serve the "off" side.
    auto* knob =
        ui::Rect("Knob", rt, {{on ? 1.0f : 0.0f, 0.5f}, {on ? 1.0f : 0.0f, 0.5f}, {0.5f, 0.5f}},
                 {on ? -46.0f : 46.0f, 0}, {76, 76});
    ui::Paint(knob, th::TextLight, 38, 3, engine::Color{0, 0, 0, 0.12f}, 4)
        ->SetRaycastTarget(false);
    ui::MirrorInRtl(knob);
    return rt->gameObject();
}

// Makes one setting's row: a caption, both faces of the switch and the components that work them.
// ButtonSwitchOnOff receives the two faces and ButtonSettingSwitch the setting that this row
// stands for, so a further switch needs only a new index, name and type.
void SwitchRow(engine::RectTransform* card, int index, const std::string& name,
               const std::string& emoji, const std::string& key,
               corvane::ButtonSettingSwitchType type) {
    auto* row = Row(card, name, index);
    ui::Paint(row, engine::Color{0, 0, 0, 0.04f}, th::RadiusPill)->SetRaycastTarget(false);
    RowCaption(row, emoji, key, 230);
    auto* track =
        ui::Rect("Switch", row, {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}, {-110, 0}, {180, 96});
    ui::MirrorInRtl(track);
    auto* on = SwitchFace(track, "On", true);
    auto* off = SwitchFace(track, "Off", false);
    // The whole row takes the tap.
    auto* hit = row->gameObject()->AddComponent<engine::UIImage>();
    // Clear but still a raycast target, unlike the painted background and the faces, so this image
    // is what the button is hit through.
    hit->SetColor(engine::Color::Clear());
    auto* button = row->gameObject()->AddComponent<engine::Button>();
    menu::AddClickSound(button);
    row->gameObject()->AddComponent<corvane::ButtonSwitchOnOff>()->Configure(on, off);
    row->gameObject()->AddComponent<corvane::ButtonSettingSwitch>()->Configure(type);
}

// A wide light button with an emoji and a caption; returns its button.
engine::Button* LinkRow(engine::RectTransform* card, int index, const std::string& name,
                        const std::string& emoji, const std::string& key) {
    auto* row = Row(card, name, index);
    auto* lip = ui::Stretch("Lip", row);
    // The lip reaches 8 below the row and shows under the face as its thickness. That leaves 10 of
    // the RowGap of 18 before the next row.
    lip->SetOffsets({0, -8}, {0, 0});
    ui::Paint(lip, th::CardEdge, th::RadiusPill, 0, {}, 8)->SetRaycastTarget(false);
    auto* face = ui::Paint(ui::Stretch("Face", row), engine::Color::FromRgba(0xFFFFFFFF),
                           th::RadiusPill, 4, th::CardEdge);
    face->SetRaycastTarget(false);
    // Lip and face let taps through, so this clear image catches them for the row. The button's
    // target graphic is the face instead, because the clear image shows nothing.
    row->gameObject()->AddComponent<engine::UIImage>()->SetColor(engine::Color::Clear());
    RowCaption(row, emoji, key, 40);
    auto* button = row->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    menu::AddClickSound(button);
    return button;
}

// Fills the settings card from top to bottom. Rows 0 to 5 are there in both variants; the reward
// button takes the place of row 6, last, so leaving it out opens no gap between the others.
void BuildSettings(engine::GameObject& o, bool withReward) {
    const SettingsDesign& design = SettingsDesign::Get();
    // Both are needed: the variant must ask for the button, and the design must hold a bundle.
    // Further down `design.Reward` is dereferenced on the strength of this test.
    const bool reward = withReward && design.Reward;
    // Has to agree with the indexes used below. Six rows give a card of 230 + 6 * 150 + 30 = 1160
    // and seven give 1310; either way 108 stays free under the last row.
    const int rows = 6 + (reward ? 1 : 0);
    engine::Button* close = nullptr;
    auto* card = Frame(o, 230 + rows * (RowHeight + RowGap) + 30, "strSettings", &close);
    close->gameObject()->AddComponent<corvane::ButtonCloseMenu>();

    SwitchRow(card, 0, "MusicSwitch", "🎵", "strMusic", corvane::ButtonSettingSwitchType::Music);
    SwitchRow(card, 1, "SoundSwitch", "🔊", "strSound", corvane::ButtonSettingSwitchType::Sound);
    SwitchRow(card, 2, "VibrationSwitch", "📳", "strVibration",
              corvane::ButtonSettingSwitchType::Vibration);

    auto* language = LinkRow(card, 3, "LanguageButton", "🌐", "strLanguage");
    language->gameObject()->AddComponent<corvane::ButtonLanguage>();
    // The current language's own name, at the end of the row.
    auto* caption = language->gameObject()->FindInChildren("Caption");
    if (auto* captionRt = caption ? caption->GetComponent<engine::RectTransform>() : nullptr)
        captionRt->SetOffsets({130, 0}, {-420, 0});
    auto* nameRt = ui::Rect("Current", language->GetComponent<engine::RectTransform>(), ui::Fill);
    // The row is 800 wide, so the name gets 480 to 760, while the shortened caption ends at 800 -
    // 420 = 380. Long captions and long names thus stay 100 apart.
    nameRt->SetOffsets({480, 0}, {-40, 0});
    auto* name =
        ui::Label(nameRt, "Text", "", th::TextSmall, th::TextMuted, true, engine::TextAlign::Right);
    ui::MirrorInRtl(nameRt);
    // Must sit on the same object as the text, since CurrentLanguageLabel looks for its Text with
    // GetComponent. The label starts out blank and is filled by the first Refresh.
    name->gameObject()->AddComponent<CurrentLanguageLabel>();

    LinkRow(card, 4, "TutorialButton", "❓", "strHowToPlay")
        ->gameObject()
        ->AddComponent<corvane::ButtonTutorial>();
    auto* privacy = LinkRow(card, 5, "PrivacyButton", "🔒", "strPrivacyPolicy");
    auto* policy = privacy->gameObject()->AddComponent<corvane::ButtonPrivacyPolicy>();
    policy->Configure(design.PrivacyPolicyUrl);
    // Without an address the player still learns the short of it.
    engine::Ref<corvane::ButtonPrivacyPolicy> policyRef = policy;
    // The handler holds a Ref and tests it before use, and it reads the address at the time of the
    // click, not when the panel is built.
    privacy->OnClick.Subscribe([policyRef] {
        if (policyRef && policyRef->Address().empty())
            corvane::TextMessageMenu::ShowWithText("strPrivacySummary");
    });

    if (reward) {
        // LocalizedButton makes its own rectangle, so the place of row 6 is written out here: 170
        // + 6 * 150 = 1070 below the top, and 100 narrower than the card like the other rows.
        // Change it together with Row.
        auto* rewardButton = ui::LocalizedButton(
            card, "RewardButton", "strCoinShop", th::Play, th::PlayEdge, ui::TopCenter,
            {0, -170.0f - 6 * (RowHeight + RowGap)}, {CardWidth - 100, RowHeight}, th::TextBody);
        auto* label = rewardButton->GetComponentInChildren<engine::Text>();
        if (label) {
            // The label fits between its neighbours: the film covers 21 to 111 from the start, and
            // the amount covers 25 to 255 from the end.
            label->Rect()->SetOffsets({120, 0}, {-260, 0});
            ui::MirrorInRtl(label->Rect());
        }
        auto* film = ui::Rect("Film", rewardButton->GetComponent<engine::RectTransform>(),
                              {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {66, 0}, {90, 90});
        ui::Emoji(film, "Glyph", "🎬", 80);
        ui::MirrorInRtl(film);
        auto* amountRt = ui::Rect("Amount", rewardButton->GetComponent<engine::RectTransform>(),
                                  {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}, {-140, 0}, {230, 100});
        ui::MirrorInRtl(amountRt);
        auto* amount = ui::Label(amountRt, "Text", "", th::TextLarge, th::TextLight, true,
                                 engine::TextAlign::Left);
        // Keeps 90 free at the end of the group for the coin, which is 80 wide and touches the
        // group's edge.
        amount->Rect()->SetOffsets({0, 0}, {-90, 0});
        auto* coin =
            ui::Rect("Coin", amountRt, {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}, {-40, 0}, {80, 80});
        ui::Emoji(coin, "Glyph", "🪙", 76);
        auto* purchase =
            rewardButton->gameObject()->AddComponent<corvane::ButtonPurchaseResources>();
        // The button gets its own copy of the bundle. The design is one object shared by every
        // settings panel, so nothing done to the button's bundle can change it.
        purchase->Configure(design.RewardName,
                            std::make_shared<corvane::ResourcePrizeConfig>(*design.Reward),
                            design.RewardType, amount);
        purchase->AddFailAction(
            [] { corvane::TextMessageMenu::ShowWithText(corvane::TextMessageMenu::AdsNotReady); });
    }

    // Settings() names this type in MenuTemplate::Of, so the builder has to add exactly this
    // component; the same holds for LanguageMenu and TutorialMenu in their builders.
    auto* menu = o.AddComponent<tripletile::SettingsMenu>();
    // Over the screen that opened it, which stays; the back key closes it.
    menu->SetNeedHideOtherMenus(false);
    o.AddComponent<corvane::BackClosesMenu>();
}

// Builds one cell of the language grid; BuildLanguage passes it to LanguageMenu, which also gets
// the cell size, so none is set here. LanguageCell receives the parts that differ between cells:
// background, title, the two background colours and the check mark.
void BuildLanguageCell(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    auto* bg = o.AddComponent<engine::UIImage>();
    bg->SetCornerRadius(30);
    bg->SetBorder(3, th::CardEdge);
    auto* titleRt = ui::Stretch("Title", rt);
    titleRt->SetOffsets({18, 0}, {-18, 0});
    auto* title = titleRt->gameObject()->AddComponent<engine::Text>();
    title->SetFontSize(th::TextSmall);
    title->SetBold(true);
    title->SetColor(th::TextDark);
    title->SetAlignment(engine::TextAlign::Center);
    // The mark is centred 14 inside the corner and is 52 wide, so it reaches 12 past the cell. The
    // grid's spacing of 14 by 12 just holds that.
    auto* mark = ui::Rect("Selected", rt, {{1, 1}, {1, 1}, {0.5f, 0.5f}}, {-14, -14}, {52, 52});
    ui::Paint(mark, th::Play, 26, 3, th::TextLight);
    ui::Label(mark, "Check", "✓", 34, th::TextLight, true);
    auto* button = o.AddComponent<engine::Button>();
    button->SetTargetGraphic(bg);
    menu::AddClickSound(button);
    o.AddComponent<corvane::LanguageCell>()->Configure(
        bg, title, engine::Color::FromRgba(0xFFE2A8FF), engine::Color::FromRgba(0xFFFFFFFF),
        mark->gameObject());
}

// `returnMenu` is fixed in the built menu, which is why Language() keeps one template for each
// name.
void BuildLanguage(engine::GameObject& o, const std::string& returnMenu) {
    corvane::LanguageMenu::Grid grid;
    grid.columns = 3;
    grid.cellSize = {268, 82};
    grid.spacing = {14, 12};
    // A fixed number, not taken from the list of languages: 13 rows of 3 hold 39 cells. More
    // languages than that need a higher number here, as the card's height follows from it.
    const int rows = 13;
    // There is one gap fewer than there are rows: 13 * 82 + 12 * 12 = 1210. The card becomes 1650
    // high, with 170 above the cells and 270 below them for the select button. Across, 3 * 268 + 2
    // * 14 = 832 fits the card's 900.
    const float gridHeight = rows * grid.cellSize.y + (rows - 1) * grid.spacing.y;
    engine::Button* close = nullptr;
    auto* card = Frame(o, gridHeight + 440, "strLanguage", &close);
    auto* cells = ui::Rect("Cells", card, ui::TopStretch, {0, -170}, {0, gridHeight});
    auto* select = ui::LocalizedButton(card, "SelectButton", "strSelect", th::Play, th::PlayEdge,
                                       ui::BottomCenter, {0, 50}, {560, 150}, th::TextLarge);
    // Shares its place with the select button: 60 + 130 / 2 and 50 + 150 / 2 both put the centre
    // 125 above the card's bottom edge. Move the two together.
    auto* loaderRt = ui::Rect("Loader", card, ui::BottomCenter, {0, 60}, {130, 130});
    ui::Emoji(loaderRt, "Glyph", "⏳", 110);
    auto* menu = o.AddComponent<corvane::LanguageMenu>();
    menu->Configure(BuildLanguageCell, cells, {close}, select, loaderRt->gameObject(), true, grid);
    menu->SetReturnMenu(returnMenu);
    // Over the settings (or, on a first start, the main menu); leaving shows the return menu.
    menu->SetNeedHideOtherMenus(false);
}

void BuildTutorialDot(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    // The dot sets its own size because the layout group in BuildTutorial does not control its
    // children's; the corner radius of 15 makes it round.
    rt->SetSizeDelta({30, 30});
    auto* image = o.AddComponent<engine::UIImage>();
    image->SetColor(th::CardEdge);
    image->SetCornerRadius(15);
    image->SetRaycastTarget(false);
}

// Lays out the parts that stay the same from step to step and hands them to TutorialMenu. From the
// top the card holds the picture (170 to 830), the caption (860 to 1090) and the dots (1110 to
// 1150), then the next button down to 60 above the bottom edge.
void BuildTutorial(engine::GameObject& o) {
    engine::Button* close = nullptr;
    auto* card = Frame(o, 1400, "strHowToPlay", &close);
    auto* frame = ui::Rect("Picture", card, ui::TopCenter, {0, -170}, {660, 660});
    ui::Paint(frame, th::TrayInner, th::RadiusCard, 6, th::Tray, 10)->SetRaycastTarget(false);
    auto* pictureRt = ui::Stretch("Image", frame, 14);
    auto* picture = pictureRt->gameObject()->AddComponent<engine::UIImage>();
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    auto* captionRt = ui::Rect("Caption", card, ui::TopStretch, {0, -860}, {-110, 230});
    auto* caption = ui::LocalizedLabel(captionRt, "Text", "", th::TextBody - 2, th::TextDark);
    // Captions may take several lines within the fixed height of 230; without wrapping a long one
    // would stay on a single line.
    caption->Widget()->SetWrap(true);
    auto* dots = ui::Rect("Dots", card, ui::BottomStretch, {0, 250}, {0, 40});
    auto* row = dots->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(26);
    row->SetChildAlignment(engine::TextAlign::Center, engine::VerticalAlign::Middle);
    // With neither size control nor expansion the dots stay 30 wide and are spaced by 26, so their
    // centres are 56 apart however many steps there are.
    row->SetControlChildSize(false, false);
    row->SetChildForceExpand(false, false);
    // Progress reads from the right in Arabic.
    ui::MirrorInRtl(dots);
    // A child of the card and not of the dots' row, where the layout group would line it up as one
    // more dot. At 44 it covers a dot of 30 completely.
    auto* marker = ui::Rect("Marker", card, ui::Center, {}, {44, 44});
    ui::Paint(marker, th::Accent, 22, 4, th::TextLight)->SetRaycastTarget(false);
    auto* next = ui::LocalizedButton(card, "NextButton", "strNext", th::Play, th::PlayEdge,
                                     ui::BottomCenter, {0, 60}, {560, 150}, th::TextLarge);
    auto* menu = o.AddComponent<corvane::TutorialMenu>();
    menu->Configure(picture, caption, dots, BuildTutorialDot, marker, next, close);
    // The button's own localization component is handed over with two keys, so its caption can
    // change without a second button.
    menu->SetNextLabel(next->GetComponentInChildren<corvane::TextLocalization>(), "strNext",
                       "strGotIt");
    // Over the board or the settings, which stay; the back key closes it.
    menu->SetNeedHideOtherMenus(false);
    o.AddComponent<corvane::BackClosesMenu>();
}

}  // namespace

corvane::MenuTemplatePtr SettingsPanels::Settings(bool withReward) {
    // Each variant is made once and then shared, so repeated calls return the same template. The
    // flag is written into the two builders, because the template calls them with nothing but the
    // object.
    static const auto with = corvane::MenuTemplate::Of<tripletile::SettingsMenu>(
        [](engine::GameObject& o) { BuildSettings(o, true); });
    static const auto without = corvane::MenuTemplate::Of<tripletile::SettingsMenu>(
        [](engine::GameObject& o) { BuildSettings(o, false); });
    return withReward ? with : without;
}

corvane::MenuTemplatePtr SettingsPanels::Language(const std::string& returnMenu) {
    static std::map<std::string, corvane::MenuTemplatePtr> templates;
    // A new name first puts a null pointer in the map, which the test below then fills. The lambda
    // copies `returnMenu`, since the template outlives this call and its argument.
    auto& found = templates[returnMenu];
    if (!found)
        found = corvane::MenuTemplate::Of<corvane::LanguageMenu>(
            [returnMenu](engine::GameObject& o) { BuildLanguage(o, returnMenu); });
    return found;
}

corvane::MenuTemplatePtr SettingsPanels::Tutorial() {
    static const auto panel = corvane::MenuTemplate::Of<corvane::TutorialMenu>(BuildTutorial);
    return panel;
}

}  // namespace app
