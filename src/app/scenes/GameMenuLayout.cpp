// See GameMenuLayout.h.
#include "app/scenes/GameMenuLayout.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/GameBackKey.h"
#include "app/scenes/menu/MenuEntries.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/lives/Life_home.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/BackClosesMenu.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundIds.h"
#include "tilegame/menus/GameMenu.h"

namespace app {
namespace {

namespace th = theme;

// The buttons are made before GameMenu is added, because its Configure takes pointers to them.
void BuildGameMenu(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    auto* animator = o.AddComponent<engine::Animator>();
    animator->SetController(ui::MenuAnimator());
    // It stops game time itself.
    animator->SetUnscaledTime(true);
    // The negative inset makes the dim larger than the menu, so no bright strip shows at the
    // screen's edges while the menu animates.
    ui::Paint(ui::Stretch("Dim", rt, -th::DimReach), th::Dim);
    auto* card = ui::Rect("Card", rt, ui::Center, {0, 40}, {800, 960});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 66}, {600, 140});
    ui::Paint(ribbon, th::Neutral, th::RadiusButton, 5, th::NeutralEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strPaused", th::TextLarge, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({40, 0}, {-40, 0});
    // The rows below are fixed distances from the card's top: settings covers 400 to 550, home 590
    // to 740 and the note 770 to 890 of the card's 960. Changing one height means shifting the
    // rows after it.
    auto* resume =
        ui::LocalizedButton(card, "ResumeButton", "strResume", th::Play, th::PlayEdge,
                            ui::TopCenter, {0, -190}, {600, th::ButtonHeight}, th::TextTitle);
    auto* settings =
        ui::LocalizedButton(card, "SettingsButton", "strSettings", th::Neutral, th::NeutralEdge,
                            ui::TopCenter, {0, -400}, {600, 150}, th::TextLarge);
    auto* home = ui::LocalizedButton(card, "HomeButton", "strHome", th::Accent, th::AccentEdge,
                                     ui::TopCenter, {0, -590}, {600, 150}, th::TextLarge);
    // Only the home button carries this component; resume and settings must stay without it, as
    // they do not leave the level.
    home->gameObject()->AddComponent<corvane::Life_home>();
    auto* noteRt = ui::Rect("Note", card, ui::TopStretch, {0, -770}, {-120, 120});
    // Centred 40 from the note's edge and 70 wide, the heart covers 5 to 75, clear of the text
    // that starts at 100. Heart and text box are both mirrored so they swap sides together.
    auto* heart =
        ui::Rect("Heart", noteRt, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {40, 0}, {70, 70});
    ui::Emoji(heart, "Glyph", "💔", 64);
    ui::MirrorInRtl(heart);
    auto* textRt = ui::Stretch("Text", noteRt);
    textRt->SetOffsets({100, 0}, {0, 0});
    ui::MirrorInRtl(textRt);
    auto* note = ui::LocalizedLabel(textRt, "Text", "strLeavingCostsLife", th::TextSmall,
                                    th::TextMuted, false, engine::TextAlign::Left);
    // The note is 800 - 120 = 680 wide and the heart's side takes 100, which leaves 580 for the
    // text; longer translations need a second line.
    note->Widget()->SetWrap(true);

    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::PopupOpen);
    // The three arguments are all buttons, so a swapped pair would still compile and only show up
    // as the wrong action.
    o.AddComponent<tripletile::GameMenu>()->Configure(resume, settings, home);
    // The back key resumes, as the resume button does.
    o.AddComponent<corvane::BackClosesMenu>();
}

}  // namespace

// The template is made on the first call and the same pointer is returned from then on, so callers
// share one template.
corvane::MenuTemplatePtr GameMenuLayout::Menu() {
    static const auto menu = corvane::MenuTemplate::Of<tripletile::GameMenu>(BuildGameMenu);
    return menu;
}

void GameMenuLayout::PlacePauseButton(engine::RectTransform* bar) {
    auto* rt = ui::Rect("PauseButton", bar, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {24, 0}, {120, 120});
    ui::MirrorInRtl(rt);
    auto* face = ui::Paint(rt, th::Pill, th::RadiusPill);
    // The two strokes of the pause sign: centred at -17 and 17 and 22 wide, they cover -28 to -6
    // and 6 to 28, with a gap of 12 between them.
    for (int i = 0; i < 2; ++i) {
        auto* barRt = ui::Rect("Bar", rt, ui::Center, {i == 0 ? -17.0f : 17.0f, 0}, {22, 58});
        // The strokes let taps through to the face behind them, which is the button's target
        // graphic.
        ui::Paint(barRt, th::TextLight, 6)->SetRaycastTarget(false);
    }
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    menu::AddClickSound(button);
    // Runs at the tap and captures nothing, so the scene can set up its menus after placing this
    // button, as GameScene does.
    button->OnClick.Subscribe([] { tripletile::GameMenu::Open(); });
    // During play the back key opens the same menu.
    GameBackKey::SetInGameMenu([] { tripletile::GameMenu::Open(); });
}

}  // namespace app
