// The interface layer's frame work; see UISystem.h.
#include "engine/render/IRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

Affine2 WorldOf(GameObject& o, const Affine2& parentWorld, RectTransform*& rt) {
    rt = o.GetComponent<RectTransform>();
    // An object without a rectangle puts its children back at the origin, as RectTransform does.
    return rt ? parentWorld * rt->LocalToParent() : Affine2{};
}

void DrawTree(GameObject& o, IRenderer& r, const Affine2& parentWorld) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    RectTransform* rt = nullptr;
    Affine2 world = WorldOf(o, parentWorld, rt);
    int alphas = 0, clips = 0;
    for (auto& c : o.Components()) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            r.PushAlpha(g->Alpha());
            ++alphas;
        } else if (auto* m = dynamic_cast<RectMask*>(c.get()); m && rt) {
            r.PushClip(m->ClipRect(), world);
            ++clips;
        }
    }
    auto clip = r.CurrentClip();
    bool visible = r.CurrentAlpha() > 0.0f && !(clip && clip->Empty());
    if (visible) {
        for (auto& c : o.Components()) {
            if (c->IsDestroying() || !c->Enabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c.get())) g->Draw(r, world);
        }
        for (std::size_t i = 0; i < o.ChildCount(); ++i) DrawTree(*o.Child(i), r, world);
    }
    while (clips-- > 0) r.PopClip();
    while (alphas-- > 0) r.PopAlpha();
}

Graphic* HitTree(GameObject& o, Vector2 p, const Affine2& parentWorld, bool blocks) {
    if (!o.ActiveSelf() || o.IsDestroying()) return nullptr;
    RectTransform* rt = nullptr;
    Affine2 world = WorldOf(o, parentWorld, rt);
    for (auto& c : o.Components()) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
        } else if (auto* m = dynamic_cast<RectMask*>(c.get()); m && rt) {
            // Nothing below a mask can be touched outside of it.
            if (!m->WorldClipRect().Contains(p)) return nullptr;
        }
    }
    for (std::size_t i = o.ChildCount(); i-- > 0;) {
        if (Graphic* hit = HitTree(*o.Child(i), p, world, blocks)) return hit;
    }
    if (!blocks) return nullptr;
    for (auto it = o.Components().rbegin(); it != o.Components().rend(); ++it) {
        auto* g = dynamic_cast<Graphic*>(it->get());
        if (!g || g->IsDestroying() || !g->Enabled() || !g->RaycastTarget()) continue;
        if (g->HitTest(p)) return g;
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

Graphic* UISystem::Raycast(Vector2 world) {
    auto canvases = Canvas::RootCanvasesInOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* o = (*it)->gameObject();
        bool blocks = CanvasGroup::AllowsRaycasts(o->Parent());
        if (Graphic* hit = HitTree(*o, world, Affine2{}, blocks)) return hit;
    }
    return nullptr;
}

}  // namespace engine
