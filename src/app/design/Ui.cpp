// See Ui.h.
#include "app/design/Ui.h"

#include "app/design/Theme.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/LayoutMirror.h"
#include "framework/localization/TextLocalization.h"
#include "framework/services/sound/SoundElement.h"
#include "framework/services/sound/SoundIds.h"

namespace app::ui {

// Builds the object trees that screens are made of, in layers. `Rect` creates a placed rectangle,
// `Stretch` a filling one, and `Paint` and `Label` put a graphic or text on such a rectangle. The
// button and localized builders combine these. Parents come first, since each builder hangs its
// new object under the rectangle it is given, and each returns the component a caller is most
// likely to adjust further. The only state kept between calls is the animator controller shared by
// menus.
engine::Canvas* MakeCanvas(const std::string& name, int sortOrder) {
    auto* object = engine::GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution(theme::Reference);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

engine::RectTransform* Rect(const std::string& name, engine::RectTransform* parent,
                            const Anchor& anchor, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor.min, anchor.max);
    rt->SetPivot(anchor.pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// `Fill` pins the corners to the parent's corners, so the rectangle follows the parent's size. A
// negative inset makes it larger than the parent: the tile's glow passes -9 and reaches 9 units
// past each side.
engine::RectTransform* Stretch(const std::string& name, engine::RectTransform* parent,
                               float inset) {
    auto* rt = Rect(name, parent, Fill);
    // The second offset is measured from the upper right corner, hence the minus signs. An inset
    // of 16 leaves the rectangle 32 units narrower and 32 lower than its parent.
    rt->SetOffsets({inset, inset}, {-inset, -inset});
    return rt;
}

// Adds a new image on each call, so use it once per rectangle. Raycasting stays at the image's
// default; callers that want a purely decorative panel switch it off on the returned image.
engine::UIImage* Paint(engine::RectTransform* rt, engine::Color color, float radius, float border,
                       engine::Color borderColor, float shadowDepth) {
    auto* image = rt->gameObject()->AddComponent<engine::UIImage>();
    image->SetColor(color);
    if (radius > 0) image->SetCornerRadius(radius);
    if (border > 0) image->SetBorder(border, borderColor);
    if (shadowDepth > 0) {
        // Y points up, so the negative offset drops the shadow below the panel. A depth of 10
        // gives an offset of -10 and a blur of 12.
        image->SetShadow({.color = theme::TileShadow,
                          .offset = {0.0f, -shadowDepth},
                          .blur = shadowDepth * 1.2f});
    }
    return image;
}

engine::Text* Label(engine::RectTransform* parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, bool bold, engine::TextAlign align) {
    auto* rt = Stretch(name, parent);
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlignment(align);
    return label;
}

corvane::TextLocalization* LocalizedLabel(engine::RectTransform* parent, const std::string& name,
                                          const std::string& key, float size, engine::Color color,
                                          bool bold, engine::TextAlign align) {
    // The text starts empty because the localizer, on the same object, supplies it from the key.
    // The caller gets the localizer back, not the `Text`.
    auto* label = Label(parent, name, "", size, color, bold, align);
    auto* localizer = label->gameObject()->AddComponent<corvane::TextLocalization>();
    localizer->SetLocalKey(key);
    return localizer;
}

void MirrorInRtl(engine::RectTransform* rt) {
    // A null rectangle is ignored, and an object that already has a mirror keeps that one, so
    // calling this again or over an already mirrored tree adds nothing.
    if (rt && !rt->gameObject()->GetComponent<corvane::LayoutMirror>())
        rt->gameObject()->AddComponent<corvane::LayoutMirror>();
}

void MirrorTreeInRtl(engine::RectTransform* rt) {
    if (!rt) return;
    // The walk covers the tree as it stands now, so call this after the row is built; children
    // added later get no mirror.
    rt->gameObject()->ForEachInTree(
        [](engine::GameObject& o) {
            if (auto* child = o.GetComponent<engine::RectTransform>()) MirrorInRtl(child);
        },
        true);
}

std::string EmojiSprite(const std::string& emoji) {
    return "emoji/" + emoji;
}

engine::UIImage* Emoji(engine::RectTransform* parent, const std::string& name,
                       const std::string& emoji, float size) {
    auto* rt = Rect(name, parent, Center, {}, {size, size});
    auto* image = rt->gameObject()->AddComponent<engine::UIImage>();
    image->SetSprite(engine::Resources::Load<engine::Sprite>(EmojiSprite(emoji)));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* MakeButton(engine::RectTransform* parent, const std::string& name,
                           const std::string& label, engine::Color face, engine::Color edge,
                           const Anchor& anchor, engine::Vector2 position, engine::Vector2 size,
                           float textSize) {
    auto* rt = Rect(name, parent, anchor, position, size);
    // The lip: a darker slab under the face, so the button reads as raised.
    auto* lip = Stretch("Lip", rt);
    // Replaces the zero inset from `Stretch`, pushing the bottom edge 12 units below the button.
    // On a 170 high button the lip is 182 high, and since the face is created after it and covers
    // the top 170, a 12 unit strip shows.
    lip->SetOffsets({0, -12}, {0, 0});
    Paint(lip, edge, theme::RadiusButton, 0, {}, 10);
    // Neither lip nor face takes the pointer; the clear image on the root does. The touch area
    // therefore ends at the button's rectangle and leaves out the overhanging lip.
    lip->gameObject()->GetComponent<engine::UIImage>()->SetRaycastTarget(false);
    auto* faceRt = Stretch("Face", rt);
    auto* faceImage = Paint(faceRt, face, theme::RadiusButton, 4, edge);
    faceImage->SetRaycastTarget(false);
    Label(faceRt, "Label", label, textSize, theme::TextLight, true);
    // The hit area is the whole button; the face shows the pressed tint.
    auto* hit = rt->gameObject()->AddComponent<engine::UIImage>();
    hit->SetColor(engine::Color::Clear());
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    // The tint has to go to the face, because the root's own image is fully transparent and would
    // show no change.
    button->SetTargetGraphic(faceImage);
    // Every button clicks and gives a faint tick under the finger.
    auto* sound = rt->gameObject()->AddComponent<corvane::SoundElement>();
    sound->Configure(corvane::SoundIds::Click, corvane::VibrationType::VeryLight);
    sound->PlayOnClick(button);
    return button;
}

engine::Button* LocalizedButton(engine::RectTransform* parent, const std::string& name,
                                const std::string& key, engine::Color face, engine::Color edge,
                                const Anchor& anchor, engine::Vector2 position,
                                engine::Vector2 size, float textSize) {
    auto* button = MakeButton(parent, name, "", face, edge, anchor, position, size, textSize);
    // The label made by `MakeButton` is the only `Text` under the button, so the search needs no
    // name. A second text added there would make this lookup ambiguous.
    if (auto* label = button->GetComponentInChildren<engine::Text>()) {
        // Room on both sides, so a long word shrinks before it touches the rounded ends.
        label->Rect()->SetOffsets({36, 0}, {-36, 0});
        label->gameObject()->AddComponent<corvane::TextLocalization>()->SetLocalKey(key);
    }
    return button;
}

// The controller is built on the first call and the same one is returned from then on, which is
// why it is handed out as const: a change would reach every menu using it.
std::shared_ptr<const engine::AnimatorController> MenuAnimator() {
    static const auto controller = [] {
        auto show = std::make_shared<engine::AnimationClip>("show");
        // `OutBack` carries the scale from 0.86 slightly past 1 before it settles, which gives the
        // pop.
        show->SetUniformScale(engine::AnimationCurve{{0.0f, 0.86f, engine::Ease::OutBack},
                                                     {theme::MenuShowSeconds, 1.0f}});
        // The fade finishes early, at 0.25 * 0.6 = 0.15 seconds, so the menu is opaque while the
        // scale settles. The last key holds alpha at 1 until the scale curve ends.
        show->SetCurve(engine::AnimatedProperty::Alpha,
                       engine::AnimationCurve{{0.0f, 0.0f},
                                              {theme::MenuShowSeconds * 0.6f, 1.0f},
                                              {theme::MenuShowSeconds, 1.0f}});
        auto hide = std::make_shared<engine::AnimationClip>("hide");
        hide->SetUniformScale(
            engine::AnimationCurve{{0.0f, 1.0f}, {theme::MenuHideSeconds, 0.94f}});
        hide->SetCurve(engine::AnimatedProperty::Alpha,
                       engine::AnimationCurve{{0.0f, 1.0f}, {theme::MenuHideSeconds, 0.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("idle", nullptr).AddState("show", show).AddState("hide", hide);
        // No source state is named, so the trigger works from whichever state is current. Allowing
        // a transition to itself lets a repeated "show" play the clip again from its start.
        c->AddTransition({.to = "show", .trigger = "show", .canTransitionToSelf = true});
        c->AddTransition({.to = "hide", .trigger = "hide", .canTransitionToSelf = true});
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

}  // namespace app::ui
