// See DifficultyMenuLayout.h.
#include "app/scenes/menu/DifficultyMenuLayout.h"

#include <string>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/menu/MenuEntries.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/BackClosesMenu.h"
#include "framework/menus/MenusService.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundIds.h"
#include "tilegame/menus/DifficultBtn.h"
#include "tilegame/menus/SelectDifficultMenu.h"

namespace app::menu {
namespace {

namespace th = theme;

// Builds the difficulty menu: a dim over the whole screen, a popup anchored by its bottom edge,
// and a card with a ribbon title. No buttons are made here. BuildDifficultButton is handed to
// SelectDifficultMenu::Configure as a builder, along with three colours and the card. Both
// functions add the RectTransform first, because the labels and child rectangles are parented to
// it.
void BuildDifficultButton(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({520, 130});
    auto* image = o.AddComponent<engine::UIImage>();
    image->SetCornerRadius(th::RadiusButton);
    image->SetBorder(4, engine::Color{0, 0, 0, 0.18f});
    image->SetShadow({.color = th::TileShadow, .offset = {0.0f, -8.0f}, .blur = 10.0f});
    auto* title = ui::LocalizedLabel(rt, "Title", "", th::TextLarge, th::TextLight, true);
    auto* button = o.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    AddClickSound(button);
    o.AddComponent<tripletile::DifficultBtn>()->Configure(image, title);
}

}  // namespace

void BuildDifficultyMenu(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<engine::Animator>()->SetController(ui::MenuAnimator());
    auto* menu = o.AddComponent<tripletile::SelectDifficultMenu>();
    o.AddComponent<corvane::BackClosesMenu>();
    // Over the main menu, which stays.
    menu->SetNeedHideOtherMenus(false);
    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::PopupOpen);

    // The negative inset pushes the dim DimReach past the menu's edges on each side.
    auto* dim = ui::Stretch("Dim", rt, -th::DimReach);
    ui::Paint(dim, th::Dim);
    engine::Ref<tripletile::SelectDifficultMenu> self = menu;
    // The dim is a sibling of the popup, not its parent, so a tap on the card is not a tap on the
    // dim. The reference is tested at tap time, so nothing is hidden once the menu is gone.
    dim->gameObject()->AddComponent<engine::Button>()->OnClick.Subscribe([self] {
        if (self) corvane::MenusService::Hide(self.Get());
    });

    // The card grows up from the point the menu is shown at.
    auto* popup = ui::Rect("Popup", rt, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}}, {}, {640, 0});
    auto* card = ui::Rect("Card", popup, ui::BottomCenter, {0, 0}, {640, 200});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 18);
    // The ribbon starts 96 above the card's top and is 110 tall, so only its lowest 14 overlap the
    // card.
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 96}, {520, 110});
    ui::Paint(ribbon, th::Neutral, th::RadiusButton, 5, th::NeutralEdge, 8);
    ui::LocalizedLabel(ribbon, "Text", "strChooseMode", th::TextBody, th::TextLight, true);
    // Comes last because it needs both the popup and the card.
    menu->Configure(popup, {th::Play, th::Accent, th::Hard}, BuildDifficultButton, card, 60.0f,
                    24.0f);
}

}  // namespace app::menu
