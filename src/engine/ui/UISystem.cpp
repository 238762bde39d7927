// The interface layer's frame work; see UISystem.h.
#include "engine/ui/UISystem.h"

#include "engine/render/IRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Live and switched on: what the walks look at.
template <typename T>
T* On(const Ref<T>& ref) {
    T* c = ref.Get();
    return c && !c->IsDestroying() && c->Enabled() ? c : nullptr;
}

// Declared ahead because it and DrawTree call each other down the hierarchy.
void DrawWithWorld(GameObject& o, RectTransform& rt, IRenderer& r, const Affine2& world);

// Stops at the first graphic that reports having drawn the whole object; the caller then skips the
// remaining graphics and the children.
template <typename Graphics>
bool DrawnWhole(const Graphics& graphics, IRenderer& r, const Affine2& world) {
    for (const auto& ref : graphics) {
        if (Graphic* g = On(ref); g && g->DrawWholeObject(r, world)) return true;
    }
    return false;
}

void DrawTree(GameObject& o, IRenderer& r, const Affine2& parentWorld) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) {
        // An object without a rectangle puts its children back at the origin, as
        // RectTransform does.
        o.ForEachChild([&](GameObject& child) { DrawTree(child, r, Affine2{}); });
        return;
    }
    // Culling drops the whole subtree, not just this object's own graphics.
    if (rt->IsCulled()) return;
    DrawWithWorld(o, *rt, r, parentWorld * rt->LocalToParent());
}

// Pushes this object's alphas and clips, draws its graphics, then its children over them, and pops
// the same numbers at the end. An early return between push and pop would leave the renderer's
// stacks unbalanced and fade or clip the siblings drawn next.
void DrawWithWorld(GameObject& o, RectTransform& rt, IRenderer& r, const Affine2& world) {
    const auto& parts = rt.UIParts();
    int alphas = 0, clips = 0;
    for (const auto& ref : parts.groups) {
        if (CanvasGroup* g = On(ref)) {
            r.PushAlpha(g->Alpha());
            ++alphas;
        }
    }
    for (const auto& ref : parts.masks) {
        if (RectMask* m = On(ref)) {
            r.PushClip(m->ClipRect(), world);
            ++clips;
        }
    }
    // Read after the pushes, so it combines this object with its ancestors. A missing clip means
    // no clipping, whereas an empty one hides the subtree.
    auto clip = r.CurrentClip();
    bool visible = r.CurrentAlpha() > 0.0f && !(clip && clip->Empty());
    if (visible && !DrawnWhole(parts.graphics, r, world)) {
        for (const auto& ref : parts.graphics) {
            if (Graphic* g = On(ref)) g->Draw(r, world);
        }
        o.ForEachChild([&](GameObject& child) { DrawTree(child, r, world); });
    }
    while (clips-- > 0) r.PopClip();
    while (alphas-- > 0) r.PopAlpha();
}

// Walks in the reverse of the drawing order, last child first and children before their parent, so
// the first hit is the one drawn on top.
Graphic* HitTree(GameObject& o, Vector2 p, const Affine2& parentWorld, bool blocks) {
    if (!o.ActiveSelf() || o.IsDestroying()) return nullptr;
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) {
        for (std::size_t i = o.ChildCount(); i-- > 0;) {
            if (Graphic* hit = HitTree(*o.Child(i), p, Affine2{}, blocks)) return hit;
        }
        return nullptr;
    }
    const Affine2 world = parentWorld * rt->LocalToParent();
    const auto& parts = rt->UIParts();
    for (const auto& ref : parts.groups) {
        if (CanvasGroup* g = On(ref)) {
            // A group that ignores its parents replaces the inherited answer; otherwise one
            // refusal is enough. A child group can thus turn touches back on under a blocked
            // parent, which is why `blocks` is tested only after the children have been searched.
            blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
        }
    }
    for (const auto& ref : parts.masks) {
        // Nothing below a mask can be touched outside of it.
        if (RectMask* m = On(ref); m && !m->WorldClipRect().Contains(p)) return nullptr;
    }
    for (std::size_t i = o.ChildCount(); i-- > 0;) {
        if (Graphic* hit = HitTree(*o.Child(i), p, world, blocks)) return hit;
    }
    // A transform that cannot be inverted, such as one scaled to zero, has no local point to test.
    if (!blocks || parts.graphics.empty() || !world.Invertible()) return nullptr;
    const Vector2 local = world.Inverse().Apply(p);
    const bool inside = rt->GetRect().Contains(local);
    for (auto it = parts.graphics.rbegin(); it != parts.graphics.rend(); ++it) {
        Graphic* g = On(*it);
        if (!g || !g->RaycastTarget()) continue;
        // Graphics that need only the rectangle share the one test made above; the others get the
        // untransformed point and decide for themselves.
        if (g->HitsRectangleOnly() ? inside : g->HitTest(p)) return g;
    }
    return nullptr;
}

}  // namespace

void UISystem::Update(Vector2 screenPixels) {
    Canvas::FitAll(screenPixels);
}

void UISystem::Draw(IRenderer& renderer) {
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        GameObject* o = canvas->gameObject();
        // A root canvas may still sit under plain objects; its place starts at the origin.
        DrawTree(*o, renderer, Affine2{});
    }
}

// Draws one object at a place the caller chooses, skipping its own culling test; its children
// still go through DrawTree and theirs. Without a rectangle nothing is drawn, children included.
void UISystem::DrawObject(GameObject& object, IRenderer& renderer, const Affine2& world) {
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    if (auto* rt = object.GetComponent<RectTransform>())
        DrawWithWorld(object, *rt, renderer, world);
}

Graphic* UISystem::Raycast(Vector2 world) {
    auto canvases = Canvas::RootCanvasesInOrder();
    // Canvases drawn later lie on top, so they are asked first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* o = (*it)->gameObject();
        // HitTree starts at the canvas object, so groups on the objects above it have to be taken
        // into account here.
        bool blocks = CanvasGroup::AllowsRaycasts(o->Parent());
        if (Graphic* hit = HitTree(*o, world, Affine2{}, blocks)) return hit;
    }
    return nullptr;
}

}  // namespace engine
