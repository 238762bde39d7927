// Canvases; see Canvas.h.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
unsigned g_serial = 0;
Vector2 g_lastScreen;

// The screen of the last fit, or the platform's when nothing was fitted yet.
Vector2 KnownScreen() {
    if (g_lastScreen.x > 0) return g_lastScreen;
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

GameObject* RaycastObject(Vector2 world) {
    Graphic* g = UISystem::Raycast(world);
    return g ? g->gameObject() : nullptr;
}
}  // namespace

void Canvas::Awake() {
    // Taken once in Awake, so disabling and enabling a canvas, which moves it in the registry,
    // doesn't change its place among equal sort orders.
    _serial = ++g_serial;
    RectTransform::Ensure(gameObject());
}

void Canvas::OnEnable() {
    // Pointers find what they touch through the canvases.
    InputRouter::SetRaycaster(&RaycastObject);
    auto& r = Registry();
    // A second entry would make the canvas appear twice in the drawing order.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    // Laid out right away, so layouts and taps in the first frame see the real size.
    if (Vector2 screen = KnownScreen(); screen.x > 0 && IsRoot()) FitToScreen(screen);
    Repaint::Request();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    Repaint::Request();
}

void Canvas::OnDestroy() {
    // Does nothing if OnDisable already removed it; the registry holds raw pointers, so none may
    // stay behind.
    std::erase(Registry(), this);
}

void Canvas::SetSortOrder(int order) {
    if (_sortOrder == order) return;
    _sortOrder = order;
    Repaint::Request();
}

RectTransform* Canvas::Rect() const {
    return RectTransform::Ensure(gameObject());
}

bool Canvas::IsRoot() const {
    GameObject* parent = gameObject()->Parent();
    // The search starts at the parent, since from its own object the canvas would find itself.
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

void Canvas::FitToScreen(Vector2 screen) {
    RectTransform* rt = Rect();
    if (!rt) return;
    auto* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
    // With both anchors and the pivot at zero, the rectangle is pinned to the lower left corner
    // and the size delta alone decides its size.
    rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rt->SetPivot(Vector2::Zero());
    rt->SetAnchoredPosition(Vector2::Zero());
    rt->SetLocalRotation(0.0f);
    rt->SetLocalScale({_scaleFactor, _scaleFactor});
    // A 1920 x 1080 screen at factor 1.5 gives 1280 x 720 units, which the local scale turns back
    // into pixels. The factor must not be zero, here or in SafeArea.
    rt->SetSizeDelta(screen / _scaleFactor);
}

// The type is written engine::Rect because the member function Rect() hides the plain name inside
// this class.
engine::Rect Canvas::SafeArea() const {
    RectTransform* rt = Rect();
    Vector2 size = rt ? rt->Size() : Vector2::Zero();
    // Insets come in pixels: at factor 1.5 a 90 pixel notch takes 60 units.
    float k = 1.0f / _scaleFactor;
    engine::Rect safe = engine::Rect(0, 0, size.x, size.y)
                            .Inset(Screen::SafeLeft() * k, Screen::SafeBottom() * k,
                                   Screen::SafeRight() * k, Screen::SafeTop() * k);
    // Insets larger than the canvas give an empty area, not a negative size.
    safe.width = std::max(0.0f, safe.width);
    safe.height = std::max(0.0f, safe.height);
    return safe;
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        if (c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortOrder != b->_sortOrder) return a->_sortOrder < b->_sortOrder;
        return a->_serial < b->_serial;
    });
    return out;
}

void Canvas::FitAll(Vector2 screen) {
    // An empty screen is ignored, so the last usable fit stays.
    if (screen.x <= 0 || screen.y <= 0) return;
    // Remembered for canvases enabled later, which OnEnable fits to this same size.
    g_lastScreen = screen;
    for (Canvas* c : Registry()) {
        if (c->IsRoot()) c->FitToScreen(screen);
    }
}

}  // namespace engine
