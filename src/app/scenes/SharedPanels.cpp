// See SharedPanels.h.
#include "app/scenes/SharedPanels.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/menus/texts/TextWithIcon.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundIds.h"

namespace app {
namespace {

namespace th = theme;

// A gold card with "+amount" and the resource's icon side by side, over a light dim that keeps
// taps off the menu below for the moment it shows.
void BuildRewardPanel(engine::GameObject& o) {
    // The root fills the parent and carries the canvas group and animator for the whole panel, so
    // dim and card appear and fade together.
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<engine::Animator>()->SetController(ui::MenuAnimator());
    // The negative margin makes the dim larger than the panel, so it also covers what lies outside
    // the panel's own rectangle.
    auto* dim = ui::Stretch("Dim", rt, -th::DimReach);
    ui::Paint(dim, engine::Color{0, 0, 0, 0.35f});
    auto* card = ui::Rect("Card", rt, ui::Center, {0, 80}, {700, 440});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::Gold, 20);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 60}, {520, 130});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strReward", th::TextLarge, th::TextLight, true);

    // Icon and count both start centred in this pair, one on top of the other; TextWithIcon,
    // configured below, is what places them side by side.
    auto* pair = ui::Rect("Amount", card, ui::Center, {0, -40}, {400, 170});
    auto* icon = ui::Rect("Icon", pair, ui::Center, {}, {150, 150});
    auto* iconImage = icon->gameObject()->AddComponent<engine::UIImage>();
    iconImage->SetPreserveAspect(true);
    // The icon is only a picture and does not take part in tap handling.
    iconImage->SetRaycastTarget(false);
    auto* textRt = ui::Rect("Count", pair, ui::Center, {}, {200, 140});
    auto* count = textRt->gameObject()->AddComponent<engine::Text>();
    count->SetFontSize(th::TextHuge);
    count->SetBold(true);
    count->SetColor(th::TextDark);
    auto* layout = pair->gameObject()->AddComponent<corvane::TextWithIcon>();
    // Needs the icon and the text to exist already, so it comes after both.
    layout->Configure(iconImage, count, true, 24.0f, true);

    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::Reward, false);
    auto* menu = o.AddComponent<corvane::RewardResourceMenu>();
    // The menu gets the same icon and text as the layout: it fills them in, and the layout handed
    // over by SetAmountLayout() arranges them.
    menu->Configure(iconImage, count);
    // The panel floats over the menu that opened it; hiding that menu would leave the card over an
    // empty screen.
    menu->SetNeedHideOtherMenus(false);
    menu->SetAmountLayout(layout);
}

// A dark pill low on the screen; it never takes a tap.
void BuildMessagePanel(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    auto* group = o.AddComponent<engine::CanvasGroup>();
    // Set on the group, so it holds for the pill and its text as well, and the menu underneath
    // stays usable while a message shows.
    group->SetBlocksRaycasts(false);
    // Uses its own animator and not the common menu one, because the length of the "show" state is
    // what keeps the message readable.
    o.AddComponent<engine::Animator>()->SetController(SharedPanels::MessageAnimator());
    auto* pill = ui::Rect("Pill", rt, ui::Center, {0, -640}, {920, 230});
    ui::Paint(pill, engine::Color{0.08f, 0.16f, 0.19f, 0.92f}, th::RadiusCard, 4, th::Gold, 14);
    auto* textRt = ui::Stretch("Text", pill, 36);
    auto* text = textRt->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(th::TextSmall + 4);
    text->SetColor(th::TextLight);
    text->SetWrap(true);
    text->SetAlignment(engine::TextAlign::Center);
    auto* menu = o.AddComponent<corvane::TextMessageMenu>();
    // The menu is given the localization component attached to the text, not the text itself, so
    // messages go through localization.
    menu->Configure(corvane::TextLocalization::On(text));
    menu->SetNeedHideOtherMenus(false);
}

}  // namespace

corvane::MenuTemplatePtr SharedPanels::RewardPanel() {
    // Created on the first call and shared afterwards, so every scene that offers the panel lists
    // the same template.
    static const auto panel =
        corvane::MenuTemplate::Of<corvane::RewardResourceMenu>(BuildRewardPanel);
    return panel;
}

corvane::MenuTemplatePtr SharedPanels::MessagePanel() {
    static const auto panel =
        corvane::MenuTemplate::Of<corvane::TextMessageMenu>(BuildMessagePanel);
    return panel;
}

// Built once and shared by all message panels. It is handed out as const because a change would
// affect each of them.
std::shared_ptr<const engine::AnimatorController> SharedPanels::MessageAnimator() {
    static const auto controller = [] {
        auto show = std::make_shared<engine::AnimationClip>("show");
        // Grows from 0.9 to full size in the first 0.25 seconds, with a slight overshoot from
        // OutBack. The last key repeats 1.0 at MessageSeconds (1.6) and moves nothing; it is there
        // to make the clip last that long.
        show->SetUniformScale(engine::AnimationCurve{
            {0.0f, 0.9f, engine::Ease::OutBack}, {0.25f, 1.0f}, {MessageSeconds, 1.0f}});
        // Fully opaque after 0.18 seconds, then held to the same end as the scale, which leaves
        // about 1.4 seconds at full opacity.
        show->SetCurve(engine::AnimatedProperty::Alpha,
                       engine::AnimationCurve{{0.0f, 0.0f}, {0.18f, 1.0f}, {MessageSeconds, 1.0f}});
        auto hide = std::make_shared<engine::AnimationClip>("hide");
        // Starts from full opacity and takes 0.3 seconds, which come on top of the 1.6 of the
        // "show" clip.
        hide->SetCurve(engine::AnimatedProperty::Alpha,
                       engine::AnimationCurve{{0.0f, 1.0f}, {0.3f, 0.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("idle", nullptr).AddState("show", show).AddState("hide", hide);
        // A transition to itself lets a new message restart the clip from its beginning while an
        // earlier one is still showing, so the new text gets its full time.
        c->AddTransition({.to = "show", .trigger = "show", .canTransitionToSelf = true});
        c->AddTransition({.to = "hide", .trigger = "hide", .canTransitionToSelf = true});
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

}  // namespace app
