// The gallery's entry, enlarged picture and drawn picture.
#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/collection/CollectionTemplates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundElement.h"
#include "framework/services/sound/SoundIds.h"

namespace app::collection {
namespace {

namespace th = theme;

// Supplies builder functions for three picture screens: a grid entry, an enlarged picture and a
// prize popup. Each public function returns its builder as a prefab, so nothing is created until
// that prefab is run on a game object. The builders share PictureSlot, which leaves a transparent
// image for a picture to be put in later. The two full-screen builders also start their opening
// tweens and configure an opening sound while they build, so both belong to every new instance.
constexpr engine::Vector2 EntrySize{300, 350};
constexpr float EntryPicture = 300;

// The click every button of the game gives.
void ClickSound(engine::Button* button) {
    auto* sound = button->gameObject()->AddComponent<corvane::SoundElement>();
    sound->Configure(corvane::SoundIds::Click, corvane::VibrationType::VeryLight);
    sound->PlayOnClick(button);
}

// A picture slot: clear until the gallery puts a picture in it.
engine::UIImage* PictureSlot(engine::RectTransform* rt) {
    auto* image = rt->gameObject()->AddComponent<engine::UIImage>();
    image->SetColor(engine::Color::Clear());
    image->SetRaycastTarget(false);
    return image;
}

// The picture square takes the top 300 of the 350 units and the number strip the bottom 46, which
// leaves a gap of 4. Inside the square the mat is inset by 8 and the picture by 10, so the picture
// is 280 wide with 2 units of mat showing around it.
void BuildEntry(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(EntrySize);
    auto* centre =
        ui::Rect("Center_image", rt, ui::TopCenter, {0, 0}, {EntryPicture, EntryPicture});
    auto* frame = ui::Paint(centre, th::TileEdge, th::RadiusTile, 0, {}, 8);
    frame->SetRaycastTarget(false);
    auto* mat = ui::Stretch("Mat", centre, 8);
    ui::Paint(mat, th::BackgroundDeep, th::RadiusTile - 6)->SetRaycastTarget(false);
    PictureSlot(ui::Stretch("Image", centre, 10));
    // Added after the picture so that it covers the whole square. Its image is clear but still
    // takes taps, while the frame, mat and picture have theirs turned off, so a tap anywhere on
    // the square reaches this button.
    auto* hit = ui::Stretch("Button_Expansion", centre);
    auto* hitImage = hit->gameObject()->AddComponent<engine::UIImage>();
    hitImage->SetColor(engine::Color::Clear());
    ClickSound(hit->gameObject()->AddComponent<engine::Button>());
    auto* number = ui::Rect("Number", rt, ui::BottomStretch, {0, 0}, {0, 46});
    auto* text = number->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(th::TextSmall - 4);
    text->SetColor(th::TextMuted);
    text->SetBold(true);
    text->SetAlignment(engine::TextAlign::Center);
}

void BuildExpansion(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    // The dimmed screen takes every tap; a tap on it closes the picture.
    auto* dim = o.AddComponent<engine::UIImage>();
    dim->SetColor({0.02f, 0.05f, 0.07f, 0.88f});
    o.AddComponent<engine::Button>();
    auto* group = o.AddComponent<engine::CanvasGroup>();
    // Starts invisible because the fade raises the group to full alpha. Unscaled time lets the
    // opening play even while game time is stopped.
    group->SetAlpha(0);
    engine::Tweens::Fade(group, 1.0f, 0.18f)->SetUnscaled(true);

    const float side = 980;
    auto* frame = ui::Rect("Frame", rt, ui::Center, {0, 60}, {side + 40, side + 40});
    ui::Paint(frame, th::TileEdge, th::RadiusCard, 0, {}, 18)->SetRaycastTarget(false);
    auto* image = ui::Rect("Image", rt, ui::Center, {0, 60}, {side, side});
    PictureSlot(image);
    // Frame and picture are siblings, so neither scales the other. Both need the same centre,
    // start scale, duration and ease, or the 20-unit rim would look uneven during the opening.
    frame->SetLocalScale({0.92f, 0.92f});
    image->SetLocalScale({0.92f, 0.92f});
    engine::Tweens::Scale(frame, 1.0f, 0.22f)->SetEase(engine::Ease::OutBack).SetUnscaled(true);
    engine::Tweens::Scale(image, 1.0f, 0.22f)->SetEase(engine::Ease::OutBack).SetUnscaled(true);

    // With side 980 the caption's centre is at -530 and its top at -485, which is 35 below the
    // frame's lower edge at 60 - 510 = -450. A new side moves the caption and the cross along with
    // the picture.
    auto* caption = ui::Rect("Caption", rt, ui::Center, {0, -side / 2 - 40}, {800, 90});
    auto* text = caption->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(th::TextLarge);
    text->SetColor(th::TextLight);
    text->SetBold(true);
    text->SetAlignment(engine::TextAlign::Center);

    auto* close =
        ui::Rect("Button-Close (1)", rt, ui::Center, {side / 2 - 10, side / 2 + 110}, {120, 120});
    auto* face = ui::Paint(close, th::Neutral, 60, 5, th::NeutralEdge, 6);
    ui::Label(close, "Cross", "✕", th::TextBody, th::TextLight, true);
    auto* closeButton = close->gameObject()->AddComponent<engine::Button>();
    closeButton->SetTargetGraphic(face);
    ClickSound(closeButton);
    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::PopupOpen);
}

// Only the card grows, from 0.6 to full size, and its ribbon and picture grow with it as children.
// The dim sits on the root, so it covers the screen from the start.
void BuildDrawn(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    auto* dim = o.AddComponent<engine::UIImage>();
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    auto* card = ui::Rect("Popup", rt, ui::Center, {0, 40}, {860, 1040});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 60}, {640, 140});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strNewPicture", th::TextLarge, th::TextLight, true);
    auto* reward = ui::Rect("Reward_Image", card, ui::Center, {0, -40}, {740, 740});
    // Larger than the 740 square by 60 on each side and added before the picture's frame, so its
    // rim shows from behind.
    auto* sparkle = ui::Rect("Sparkle", reward, ui::Center, {0, 0}, {860, 860});
    ui::Emoji(sparkle, "Glyph", "✨", 860)->SetColor({1, 1, 1, 0.45f});
    auto* centre = ui::Stretch("Center_image", reward);
    ui::Paint(centre, th::TileEdge, th::RadiusCard, 0, {}, 12);
    PictureSlot(ui::Stretch("Image", centre, 20));
    card->SetLocalScale({0.6f, 0.6f});
    engine::Tweens::Scale(card, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack);
    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::Reward);
}

}  // namespace

engine::Prefab PictureEntry() {
    return BuildEntry;
}

engine::Prefab PictureExpansion() {
    return BuildExpansion;
}

engine::Prefab DrawnPicture() {
    return BuildDrawn;
}

}  // namespace app::collection
