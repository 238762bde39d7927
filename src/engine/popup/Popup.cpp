// Popups; see Popup.h.
#include "engine/popup/Popup.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {

namespace {
// Puts `bg` right behind `o` among their siblings (drawn just before it).
void PlaceBehind(GameObject* bg, GameObject* o) {
    int self = o->SiblingIndex(), index = bg->SiblingIndex();
    if (index == self - 1) return;
    // Taking bg out from below o moves o down one place, so the target is self - 1; from above, o
    // stays and bg takes its index. With bg at 0 and o at 3, bg goes to 2; with bg at 4 and o at
    // 1, bg goes to 1 and o moves to 2.
    bg->SetSiblingIndex(index < self ? self - 1 : self);
}

// Adds the group on first need, so Open and Close can fade and block the whole panel without the
// template having to carry one.
CanvasGroup* GroupOf(GameObject* o) {
    auto* g = o->GetComponent<CanvasGroup>();
    return g ? g : o->AddComponent<CanvasGroup>();
}
}  // namespace

void Popup::AddBackground() {
    if (_background) return;
    GameObject* self = gameObject();
    GameObject* parent = self->Parent();
    auto* bg = RectTransform::Create(kBackgroundName, parent);
    _background = bg->gameObject();
    // Covers the whole canvas whatever the parent's size and place.
    Canvas* canvas = self->GetComponentInParent<Canvas>();
    // Without a canvas above the popup there is no area to measure, and the background stretches
    // over its parent instead.
    RectTransform* cover = canvas ? canvas->Rect() : nullptr;
    bg->SetPivot({0.5f, 0.5f});
    if (cover) {
        RectTransform* parentRect = bg->ParentRect();
        // Sizes are set in the parent's units, so the parent's world scale is divided out: a
        // canvas 1920 wide under a parent scaled by 0.5 needs a width of 3840. The absolute value
        // keeps the size positive under a mirrored parent.
        Vector2 scale = parentRect ? parentRect->LocalToWorld().Scale() : Vector2::One();
        Rect world = cover->WorldRect();
        bg->SetSize({world.width / std::abs(scale.x), world.height / std::abs(scale.y)});
        bg->SetWorldPosition(world.Center());
    } else {
        bg->Stretch();
    }
    auto* image = bg->gameObject()->AddComponent<UIImage>();
    // Starts with the final colour but fully transparent, so the fade below only has to raise the
    // alpha.
    image->SetColor(_backgroundColor.WithAlpha(0.0f));
    auto* button = bg->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(nullptr);
    // The button belongs to a separate object, so its handler holds a Ref and tests it before
    // using the popup.
    Ref<Popup> self_ref = this;
    button->OnClick.Subscribe([self_ref] {
        if (self_ref && self_ref->_closeOnBackgroundTap) self_ref->Close();
    });
    PlaceBehind(bg->gameObject(), self);
    Tweens::Fade(image, _backgroundColor.a, kAnimationSeconds)->SetUnscaled();
}

void Popup::Open() {
    GameObject* self = gameObject();
    self->SetActive(true);
    // Must come before the background is placed, since PlaceBehind works from the popup's sibling
    // index.
    self->SetAsLastSibling();
    _open = true;
    _closing = false;
    if (_addBackgroundOnOpen) AddBackground();
    // A background kept from an earlier opening was hidden by Finish and now sits at an old place
    // in the order, so it is shown and moved again.
    if (GameObject* bg = _background.Get()) {
        bg->SetActive(true);
        PlaceBehind(bg, self);
    }
    auto* rt = GetComponent<RectTransform>();
    auto* group = GroupOf(self);
    // Stops a closing animation that is still running; its completion would otherwise call Finish
    // on the popup just reopened.
    Tweens::Kill(self, false);
    group->SetAlpha(0.0f);
    group->SetInteractable(true);
    if (rt) rt->SetLocalScale({0.85f, 0.85f});
    Tweens::Fade(group, 1.0f, kAnimationSeconds)->SetUnscaled();
    if (rt) Tweens::Scale(rt, 1.0f, kAnimationSeconds)->SetUnscaled().SetEase(Ease::OutBack);
}

void Popup::Close() {
    // A second call during the animation is ignored, so one opening leads to one Finish.
    if (!_open || _closing) return;
    _closing = true;
    GameObject* self = gameObject();
    auto* group = GroupOf(self);
    // No second tap while it goes away.
    group->SetInteractable(false);
    Tweens::Kill(self, false);
    Ref<Popup> ref = this;
    // The group's fade alone carries the completion; the scale and background fades have the same
    // length and just run beside it.
    Tweens::Fade(group, 0.0f, kAnimationSeconds)->SetUnscaled().OnComplete([ref] {
        if (ref) ref->Finish();
    });
    if (auto* rt = GetComponent<RectTransform>()) {
        Tweens::Scale(rt, 0.85f, kAnimationSeconds)->SetUnscaled().SetEase(Ease::InQuad);
    }
    if (GameObject* bg = _background.Get()) {
        if (auto* image = bg->GetComponent<UIImage>()) {
            Tweens::Fade(image, 0.0f, kAnimationSeconds)->SetUnscaled();
        }
    }
}

void Popup::Finish() {
    // Both flags are cleared before the event, so handlers already see the popup as closed.
    _open = false;
    _closing = false;
    OnClosed.Invoke();
    GameObject* self = gameObject();
    if (_destroyOnClose) {
        // The background is a sibling, not a child, so it does not go away with the popup and is
        // destroyed by itself.
        Object::Destroy(_background.Get());
        Object::Destroy(self);
    } else {
        if (GameObject* bg = _background.Get()) bg->SetActive(false);
        self->SetActive(false);
    }
}

void Popup::OnDestroy() {
    // A popup destroyed by others takes its background along.
    if (GameObject* bg = _background.Get(); bg && !bg->IsDestroying()) Object::Destroy(bg);
}

}  // namespace engine
