// The tween package's typed tweens; see Tweens.h.
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/ValueDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {

namespace {

// A tween on a component: it ends quietly once the component is gone.
template <typename T, typename V, template <typename> class Driver>
TweenRef On(T* c, V value, float duration, std::function<V(T&)> get,
            std::function<void(T&, const V&)> set) {
    // The closures hold a Ref, not the raw pointer, because the component may be destroyed while
    // the tween runs. Dereferencing ref.Get() inside them relies on Tween asking Alive() before it
    // calls Begin() or Apply().
    Ref<T> ref = c;
    auto driver = std::make_unique<Driver<V>>([ref, get] { return get(*ref.Get()); },
                                              [ref, set](const V& v) { set(*ref.Get(), v); }, value,
                                              [ref] { return ref.IsAlive(); });
    // Registering the object as owner lets one Kill on it stop the tweens of all its components.
    return TweenManager::Main().Add(std::move(driver), duration, c, c->gameObject());
}

// What a tween on nothing returns: already over, so setting it up is harmless.
TweenRef Finished(float duration) {
    // Tween needs a driver to hold, so this one reports a dead target and writes nothing.
    struct Nothing : TweenDriver {
        bool Alive() const override { return false; }
        void Apply(float) override {}
    };
    auto t = std::make_shared<Tween>(std::make_unique<Nothing>(), duration, nullptr, nullptr);
    // Ended without completing, and never handed to the manager: IsActive() and IsComplete() are
    // both false, and an OnComplete set on it afterwards never runs.
    t->Kill(false);
    return t;
}

// The null check has to come before On, which reads c->gameObject(). Callers spell out T and V
// because a lambda can't be deduced as a std::function.
template <typename T, typename V>
TweenRef Absolute(T* c, V to, float duration, std::function<V(T&)> get,
                  std::function<void(T&, const V&)> set) {
    if (!c) return Finished(duration);
    return On<T, V, ValueDriver>(c, to, duration, std::move(get), std::move(set));
}

}  // namespace

// The start is read when the delay ends, not here. Starting this doesn't stop an earlier tween on
// the same property: both write each frame, and the one added later steps last and wins.
TweenRef Tweens::MoveAnchored(RectTransform* rt, Vector2 to, float duration) {
    return Absolute<RectTransform, Vector2>(
        rt, to, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

TweenRef Tweens::Move(RectTransform* rt, Vector2 worldTo, float duration) {
    return Absolute<RectTransform, Vector2>(
        rt, worldTo, duration, [](RectTransform& r) { return r.WorldPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetWorldPosition(v); });
}

TweenRef Tweens::MoveBy(RectTransform* rt, Vector2 worldBy, float duration) {
    // RelativeDriver is used directly, so the null check that Absolute makes is repeated here.
    if (!rt) return Finished(duration);
    // Each step reads the current position and adds only the newly eased share. With worldBy (100,
    // 0), going from eased 0.2 to 0.5 adds 30. An overshooting ease takes the excess back later,
    // and the final step at 1 brings the sum to worldBy. A Kill without complete leaves the share
    // added so far.
    return On<RectTransform, Vector2, RelativeDriver>(
        rt, worldBy, duration, [](RectTransform& r) { return r.WorldPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetWorldPosition(v); });
}

TweenRef Tweens::Scale(RectTransform* rt, Vector2 to, float duration) {
    return Absolute<RectTransform, Vector2>(
        rt, to, duration, [](RectTransform& r) { return r.LocalScale(); },
        [](RectTransform& r, const Vector2& v) { r.SetLocalScale(v); });
}

// Angles are blended as plain numbers, with no search for the shorter way: from 350 to 10 it turns
// back through 340 degrees.
TweenRef Tweens::Rotate(RectTransform* rt, float toDegrees, float duration) {
    return Absolute<RectTransform, float>(
        rt, toDegrees, duration, [](RectTransform& r) { return r.LocalRotation(); },
        [](RectTransform& r, const float& v) { r.SetLocalRotation(v); });
}

TweenRef Tweens::Size(RectTransform* rt, Vector2 to, float duration) {
    return Absolute<RectTransform, Vector2>(
        rt, to, duration, [](RectTransform& r) { return r.Size(); },
        [](RectTransform& r, const Vector2& v) { r.SetSize(v); });
}

TweenRef Tweens::Fade(CanvasGroup* group, float toAlpha, float duration) {
    return Absolute<CanvasGroup, float>(
        group, toAlpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, const float& v) { g.SetAlpha(v); });
}

TweenRef Tweens::Fade(Graphic* graphic, float toAlpha, float duration) {
    return Absolute<Graphic, float>(
        graphic, toAlpha, duration, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, const float& v) { g.SetAlpha(v); });
}

// Reads and writes the whole colour, alpha included, so a Fade running on the same graphic
// competes with it.
TweenRef Tweens::ToColor(Graphic* graphic, const Color& to, float duration) {
    return Absolute<Graphic, Color>(
        graphic, to, duration, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, const Color& v) { g.SetColor(v); });
}

// With an overshooting ease the setter is handed values past the target, such as about 1.1 on the
// way to 1 from 0 with OutBack.
TweenRef Tweens::FillAmount(UIImage* image, float to, float duration) {
    return Absolute<UIImage, float>(
        image, to, duration, [](UIImage& i) { return i.FillAmount(); },
        [](UIImage& i, const float& v) { i.SetFillAmount(v); });
}

TweenRef Tweens::Value(float from, float to, float duration, std::function<void(float)> set,
                       const void* target) {
    // No alive check is passed, so this tween runs on even if `target` is destroyed. Whatever
    // `set` captures must outlive it, or the tween must be killed first.
    auto driver = std::make_unique<ValueDriver<float>>([from] { return from; },
                                                       [set = std::move(set)](const float& v) {
                                                           // With an empty `set` the tween still keeps time and
                                                           // calls its completion callback, so it can serve as
                                                           // a timer.
                                                           if (set) set(v);
                                                       },
                                                       to);
    // With a null target, Kill by address can't reach it; keep the returned handle to stop it
    // alone.
    return TweenManager::Main().Add(std::move(driver), duration, target);
}

}  // namespace engine
