// The shared look of the main menu's entry buttons.
#include "app/scenes/menu/MenuEntries.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/TextLocalization.h"
#include "framework/services/sound/SoundElement.h"
#include "framework/services/sound/SoundIds.h"

namespace app::menu {
namespace th = theme;

namespace {

// The whole rectangle takes the tap (a clear image when it has none), and `face` shows the
// pressed tint.
engine::Button* HitButton(engine::RectTransform* rt, engine::UIImage* face) {
    // Without an image the rectangle could not be hit. Entry buttons get the clear one, because
    // their art sits on children; corner and badge buttons have already painted this rectangle,
    // and their image must not be replaced.
    if (!rt->gameObject()->GetComponent<engine::UIImage>())
        rt->gameObject()->AddComponent<engine::UIImage>()->SetColor(engine::Color::Clear());
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    AddClickSound(button);
    return button;
}

}  // namespace

// The button must already exist on its object: the sound element is added beside it and then tied
// to its click.
void AddClickSound(engine::Button* button) {
    auto* sound = button->gameObject()->AddComponent<corvane::SoundElement>();
    sound->Configure(corvane::SoundIds::Click, corvane::VibrationType::VeryLight);
    sound->PlayOnClick(button);
}

engine::Button* MakeEntryButton(engine::RectTransform* slot, const std::string& emoji,
                                const std::string& captionKey) {
    auto* rt = ui::Stretch("Entry", slot);
    // 190 - 50 gives a disc of 140, and the remaining 50 is the caption's room. Half the disc as
    // corner radius makes it round.
    const float disc = SideSlotSize - 50.0f;
    auto* lip = ui::Rect("Lip", rt, ui::TopCenter, {0, -10}, {disc, disc});
    // Lip and face ignore taps, so the entry's full rectangle, caption included, takes them. The
    // lip is made first so that the face covers all but its lowest 10.
    ui::Paint(lip, th::NeutralEdge, disc / 2, 0, {}, 10)->SetRaycastTarget(false);
    auto* face = ui::Rect("Face", rt, ui::TopCenter, {0, 0}, {disc, disc});
    auto* faceImage = ui::Paint(face, th::Card, disc / 2, 5, th::CardEdge);
    faceImage->SetRaycastTarget(false);
    ui::Emoji(face, "Glyph", emoji, disc * 0.62f);
    // 40 wider than the slot, 20 on each side, for longer captions.
    auto* captionRt = ui::Rect("Caption", rt, ui::BottomStretch, {0, -6}, {40, 56});
    ui::LocalizedLabel(captionRt, "Text", captionKey, th::TextSmall, th::TextLight, true);
    return HitButton(rt, faceImage);
}

engine::Button* MakeCornerButton(engine::RectTransform* slot, const std::string& emoji) {
    auto* rt = ui::Stretch("Entry", slot);
    // The painted rectangle is both hit area and tinted face.
    auto* faceImage = ui::Paint(rt, th::Pill, th::RadiusPill);
    ui::Emoji(rt, "Glyph", emoji, CornerSlotSize * 0.6f);
    return HitButton(rt, faceImage);
}

engine::Button* MakeBadgeButton(engine::RectTransform* slot) {
    auto* rt = ui::Stretch("Badge", slot);
    auto* faceImage = ui::Paint(rt, th::Play, BadgeSlotSize / 2, 5, th::PlayEdge, 4);
    ui::Label(rt, "Plus", "+", th::TextLarge, th::TextLight, true);
    return HitButton(rt, faceImage);
}

}  // namespace app::menu
