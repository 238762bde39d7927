// Pointer routing; see InputRouter.h.
#include "engine/input/InputRouter.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/input/BackKey.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The first active, enabled component implementing H on `from` or above it.
template <typename H>
Component* FindHandler(GameObject* from) {
    // The nearest object wins, and on one object the first matching component; a null start finds
    // nothing.
    for (GameObject* o = from; o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            if (dynamic_cast<H*>(c.get())) return c.get();
        }
    }
    return nullptr;
}

// The handler still wants events: alive, active and enabled.
template <typename H>
H* Live(const Ref<Component>& ref) {
    // Asked again right before a call, since an earlier handler may have destroyed or disabled the
    // component. Also null when the component does not implement H, so callers can try an
    // interface it may lack.
    Component* c = ref.Get();
    if (!c || c->IsDestroying() || !c->IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<H*>(c);
}

PointerRaycaster g_raycaster = nullptr;

GameObject* HitObject(Vector2 position) {
    // Without a raycaster every position hits nothing; presses are still tracked, but no element
    // receives them.
    return g_raycaster ? g_raycaster(position) : nullptr;
}

}  // namespace

void InputRouter::SetRaycaster(PointerRaycaster raycaster) {
    g_raycaster = raycaster;
}

InputRouter& InputRouter::Main() {
    static InputRouter router;
    return router;
}

void InputRouter::HandlePlatformEvent(const PlatformEvent& event) {
    // Platform y grows downwards and the game's grows upwards: on a screen 1080 high, y 100
    // becomes 980.
    Vector2 world{event.x, static_cast<float>(Screen::Height()) - event.y};
    switch (event.type) {
        case PlatformEventType::PointerDown:
            PointerDown(event.pointerId, world);
            break;
        case PlatformEventType::PointerMove:
            PointerMove(event.pointerId, world);
            break;
        case PlatformEventType::PointerUp:
            PointerUp(event.pointerId, world);
            break;
        case PlatformEventType::Back:
            BackKey::Press();
            break;
        case PlatformEventType::FocusLost:
        case PlatformEventType::Pause:
            // Open presses end as cancelled, so a release that arrives later finds nothing down
            // and makes no click.
            CancelAll();
            break;
        default:
            break;
    }
}

PointerEventData InputRouter::MakeEvent(std::int64_t id, const Pointer& p, Vector2 position,
                                        GameObject* hit) const {
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    // Measured from the stored last position, so a move must store the new one only after building
    // its event; a press stores it before, which makes its delta zero.
    e.delta = position - p.lastPosition;
    e.pressPosition = p.pressPosition;
    e.dragging = p.dragging;
    e.pressObject = p.pressObject.Get();
    e.hoverObject = hit;
    return e;
}

// Compares the chain from the hit object up to its root with the previous chain. Moving from one
// child to its sibling exits the first and enters the second, while their shared parent, in both
// chains, hears nothing.
void InputRouter::UpdateHover(Pointer& p, GameObject* hit, PointerEventData& e) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* o = hit; o; o = o->Parent()) now.emplace_back(o);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](auto& r) { return r.Get() == o; });
    };
    // Taken before anything is called: a handler may destroy or move objects.
    auto before = p.hovered;
    // Stored before any handler runs, so an event raised from inside one compares with the new
    // chain.
    p.hovered = now;
    // Handlers are gathered first: one may add components to the objects being walked.
    std::vector<Ref<Component>> left, entered;
    for (auto& ref : before) {
        GameObject* o = ref.Get();
        if (!o || contains(now, o)) continue;
        for (auto& c : o->Components()) {
            if (dynamic_cast<IPointerExitHandler*>(c.get())) left.emplace_back(c.get());
        }
    }
    for (auto& ref : now) {
        GameObject* o = ref.Get();
        if (!o || contains(before, o)) continue;
        for (auto& c : o->Components()) {
            if (dynamic_cast<IPointerEnterHandler*>(c.get())) entered.emplace_back(c.get());
        }
    }
    // All exits come before the first enter, and each group runs from the innermost object
    // outwards.
    for (auto& ref : left) {
        if (auto* h = Live<IPointerExitHandler>(ref)) h->OnPointerExit(e);
    }
    for (auto& ref : entered) {
        if (auto* h = Live<IPointerEnterHandler>(ref)) h->OnPointerEnter(e);
    }
}

void InputRouter::PointerDown(std::int64_t id, Vector2 position) {
    Pointer& p = _pointers[id];
    if (p.down) PointerUp(id, p.lastPosition);  // a lost release: end the old press first
    GameObject* hit = HitObject(position);
    p.down = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = position;
    p.lastPosition = position;
    p.pressObject = hit;
    p.clickHandler = FindHandler<IPointerClickHandler>(hit);
    Component* down = FindHandler<IPointerDownHandler>(hit);
    // An element that only takes clicks still owns the press, so it can get the up or cancel event
    // if it implements those.
    p.pressHandler = down ? down : p.clickHandler.Get();
    p.dragHandler = FindHandler<IDragHandler>(hit);
    PointerEventData e = MakeEvent(id, p, position, hit);
    UpdateHover(p, hit, e);
    if (auto* h = Live<IPointerDownHandler>(p.pressHandler)) h->OnPointerDown(e);
}

void InputRouter::PointerMove(std::int64_t id, Vector2 position) {
    Pointer& p = _pointers[id];
    GameObject* hit = HitObject(position);
    PointerEventData e = MakeEvent(id, p, position, hit);
    UpdateHover(p, hit, e);
    if (p.down) {
        // The distance is taken from the press, not from the last move, so a slow drift adds up:
        // from (100, 100) to (103, 104) it is 5.
        if (!p.dragging && p.dragHandler &&
            (position - p.pressPosition).Length() >= _dragThreshold) {
            p.dragging = true;
            // The event was built before the drag began, so its own flag must be set too.
            e.dragging = true;
            Component* drag = p.dragHandler.Get();
            if (auto* h = dynamic_cast<IBeginDragHandler*>(drag)) h->OnBeginDrag(e);
            // A drag is not a tap: no click follows it. Taken by another element, it also
            // ends the press there.
            p.eligibleForClick = false;
            // For example, a list that starts scrolling under a pressed button: the button gets
            // its up event now and is forgotten, so the real release does not send a second one. A
            // component that handles both keeps its press until the release.
            if (p.pressHandler.Get() != drag) {
                if (auto* h = Live<IPointerUpHandler>(p.pressHandler)) h->OnPointerUp(e);
                p.pressHandler.Reset();
            }
        }
        // The move that starts the drag comes through here as well, so OnBeginDrag is followed at
        // once by OnDrag.
        if (p.dragging) {
            if (auto* h = Live<IDragHandler>(p.dragHandler)) h->OnDrag(e);
        }
    }
    p.lastPosition = position;
}

void InputRouter::PointerUp(std::int64_t id, Vector2 position) {
    auto it = _pointers.find(id);
    // A release without a press is ignored, such as one that follows CancelAll.
    if (it == _pointers.end() || !it->second.down) return;
    Pointer p = it->second;  // a copy: handlers may press again
    // Cleared before the handlers run, so IsPointerDown is already false inside them; the copy
    // still tells whether a drag was going on.
    it->second.down = false;
    it->second.dragging = false;
    GameObject* hit = HitObject(position);
    PointerEventData e = MakeEvent(id, p, position, hit);
    if (auto* h = Live<IPointerUpHandler>(p.pressHandler)) h->OnPointerUp(e);
    // Handlers are compared, not hit objects: pressing a button's icon and releasing on its label
    // is still a click when both lead up to the same handler.
    if (p.eligibleForClick && p.clickHandler &&
        FindHandler<IPointerClickHandler>(hit) == p.clickHandler.Get()) {
        if (auto* h = Live<IPointerClickHandler>(p.clickHandler)) h->OnPointerClick(e);
    }
    if (p.dragging) {
        if (auto* h = Live<IEndDragHandler>(p.dragHandler)) h->OnEndDrag(e);
    }
    // Looked up again because a handler may have called Reset, which empties the map.
    auto after = _pointers.find(id);
    if (after == _pointers.end()) return;
    after->second.lastPosition = position;
    // A lifted finger is no longer over anything.
    if (e.IsTouch() && !after->second.down) UpdateHover(after->second, nullptr, e);
}

void InputRouter::CancelAll() {
    // Walks a copy, since a cancel handler may change the pointers.
    auto pointers = _pointers;
    for (auto& [id, p] : pointers) {
        if (!p.down) continue;
        _pointers[id].down = false;
        _pointers[id].dragging = false;
        PointerEventData e = MakeEvent(id, p, p.lastPosition, nullptr);
        if (auto* h = Live<IPointerCancelHandler>(p.pressHandler)) h->OnPointerCancel(e);
        // One component holding both the press and the drag is told once. The drag handler is told
        // even if the drag had not started yet.
        if (p.dragHandler.Get() != p.pressHandler.Get()) {
            if (auto* h = Live<IPointerCancelHandler>(p.dragHandler)) h->OnPointerCancel(e);
        }
    }
}

bool InputRouter::IsPointerDown(std::int64_t pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.down;
}

void InputRouter::Reset() {
    // Drops open presses silently; the raycaster stays installed.
    _pointers.clear();
}

}  // namespace engine
