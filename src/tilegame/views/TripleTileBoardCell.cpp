// See TripleTileBoardCell.h.
#include "tilegame/views/TripleTileBoardCell.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/extensions/ListExtensions.h"
#include "tilegame/views/RectBoardExtensions.h"
#include "tilegame/views/TripleTileBoardView.h"

namespace tripletile {
namespace {
// The picture of a covered tile is dimmed with its face.
constexpr engine::Color kOpenTint = engine::Color::White();
constexpr engine::Color kLockedTint{0.62f, 0.62f, 0.64f, 1.0f};
constexpr float kTintSeconds = 0.15f;
}  // namespace

void TripleTileBoardCell::Configure(engine::UIImage* bgImage, engine::Text* iconText,
                                    engine::UIImage* iconImage, engine::Graphic* highlight) {
    _bgImage = bgImage;
    if (bgImage) _faceColor = bgImage->GetColor();
    _iconText = iconText;
    _iconImage = iconImage;
    _highlight = highlight;
    if (highlight) highlight->gameObject()->SetActive(false);
}

void TripleTileBoardCell::Awake() {
    _animator = GetComponent<engine::Animator>();
    if (auto* animator = _animator.Get()) {
        animator->OnAnimationEvent.Subscribe([this](const std::string& name) {
            if (name == EndRemoveEvent) EndAnimationRemove();
        });
        // A still tile costs nothing per frame: its animator sleeps until the next trigger.
        animator->OnStateEnd.Subscribe([this](const std::string& state) {
            if (state == "open" || state == "locked") _animator->SetEnabled(false);
        });
    }
}

void TripleTileBoardCell::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->OnClick.Subscribe([this] { OnClick(); });
    }
}

void TripleTileBoardCell::OnDestroy() {
    Unsubscribe();
}

void TripleTileBoardCell::Unsubscribe() {
    if (!_model) return;
    _model->OnChangeAvailable.Unsubscribe(_availableSub);
    _model->OnChangeIndex.Unsubscribe(_indexSub);
}

engine::RectTransform* TripleTileBoardCell::Rect() const {
    return GetComponent<engine::RectTransform>();
}

void TripleTileBoardCell::Init(CellPtr model, const std::vector<std::string>& sprites) {
    Unsubscribe();
    _model = std::move(model);
    if (!_model) return;
    _availableSub = _model->OnChangeAvailable.Subscribe([this] { OnChangeAvailable(); });
    _indexSub = _model->OnChangeIndex.Subscribe([this] { OnChangeIndex(); });
    OnChangeAvailable();
    ShowStateAtOnce();
    std::string picture = corvane::ListExtensions::GetElement(sprites, _model->Type);
    if (auto* text = _iconText.Get()) text->SetText(picture);
    if (auto* image = _iconImage.Get()) {
        image->SetSprite(picture.empty() ? nullptr
                                         : engine::Resources::Load<engine::Sprite>(picture));
    }
}

void TripleTileBoardCell::OnChangeAvailable() {
    if (!_model || _removing) return;
    bool open = _model->IsAvailable();
    if (auto* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->ResetTrigger(open ? "locked" : "open");
        animator->SetTrigger(open ? "open" : "locked");
    }
    engine::Color tint = open ? kOpenTint : kLockedTint;
    if (auto* face = _bgImage.Get()) engine::Tweens::ToColor(face, _faceColor * tint, kTintSeconds);
    if (auto* text = _iconText.Get()) engine::Tweens::ToColor(text, tint, kTintSeconds);
    if (auto* image = _iconImage.Get()) engine::Tweens::ToColor(image, tint, kTintSeconds);
    // A tile in flight (a shuffle's return, an undo) takes its new state at once: nobody
    // follows a fade on a moving tile, and while it fades it is drawn part by part.
    if (auto* rt = Rect(); rt && engine::Tweens::IsTweening(rt)) ShowStateAtOnce();
}

void TripleTileBoardCell::ShowStateAtOnce() {
    // A new board has no state to fade from, and a tile still fading cannot be shown as its
    // composed look: without this the whole board would draw part by part for its first frames.
    if (auto* animator = _animator.Get()) {
        for (int i = 0; i < 2 && animator->Enabled(); ++i) animator->Advance(1.0f);
    }
    for (const void* g :
         {static_cast<const void*>(_bgImage.Get()), static_cast<const void*>(_iconText.Get()),
          static_cast<const void*>(_iconImage.Get())}) {
        if (g) engine::Tweens::Kill(g, true);
    }
}

void TripleTileBoardCell::OnChangeIndex() {
    auto* rt = Rect();
    if (!rt || !_model) return;
    engine::Vector2 index{float(_model->Index.x), float(_model->Index.y)};
    engine::Tweens::MoveAnchored(
        rt, RectBoardExtensions::GetCellPosition(*rt, index, 0, 0.5f, 0.5f), 0.5f);
}

void TripleTileBoardCell::OnClick() {
    if (!_model || _removing) return;
    SetHighlight(false);
    if (auto* board = GetComponentInParent<TripleTileBoardView>();
        board && board->HoldTapWhileLocked(_model.get()))
        return;
    _model->Click();
}

void TripleTileBoardCell::Remove() {
    _removing = true;
    SetHighlight(false);
    if (auto* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->ResetTrigger("open");
        animator->ResetTrigger("locked");
        animator->SetTrigger("remove");
    } else {
        EndAnimationRemove();
    }
}

void TripleTileBoardCell::EndAnimationRemove() {
    engine::Object::Destroy(gameObject());
}

std::optional<TileLookKey> TripleTileBoardCell::LookKey() const {
    if (_removing || IsDestroying()) return std::nullopt;
    if (auto* text = _iconText.Get(); text && !text->GetText().empty()) return std::nullopt;
    if (auto* animator = _animator.Get(); animator && animator->Enabled()) return std::nullopt;
    auto* edge = GetComponent<engine::UIImage>();
    auto* face = _bgImage.Get();
    auto* icon = _iconImage.Get();
    for (const engine::Graphic* g :
         {static_cast<engine::Graphic*>(edge), static_cast<engine::Graphic*>(face),
          static_cast<engine::Graphic*>(icon)}) {
        if (g && engine::Tweens::IsTweening(g)) return std::nullopt;
    }
    // The parts lie under the tile: its own object's chain up is walked once, theirs only up to
    // it (four walks to the root per tile per frame showed in every frame's profile).
    const engine::GameObject* tile = gameObject();
    const bool tileActive = tile->ActiveInHierarchy();
    auto shown = [&](const engine::GameObject* o) {
        for (; o && o != tile; o = o->Parent())
            if (!o->ActiveSelf()) return false;
        return o ? tileActive : true;  // not under the tile: active all the way up
    };
    auto drawn = [&](const engine::Graphic* g) {
        return g && g->Enabled() && shown(g->gameObject()) ? TileLookKey::Pack(g->DrawColor()) : 0u;
    };
    TileLookKey key;
    if (icon) key.picture = icon->GetSprite();
    key.edge = drawn(edge);
    key.face = drawn(face);
    key.icon = drawn(icon);
    key.mark = drawn(_highlight.Get());
    if (auto* rt = Rect()) key.size = rt->Size();
    return key;
}

void TripleTileBoardCell::SetHighlight(bool on) {
    _highlighted = on;
    if (auto* h = _highlight.Get()) h->gameObject()->SetActive(on);
}

}  // namespace tripletile
