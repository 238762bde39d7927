// InputRouter: turns the platform's mouse and touch reports into pointer events for the
// interface. A press goes to the object the raycaster finds under the pointer (the interface
// installs UISystem::Raycast, the top-most graphic that takes the pointer) and from there to
// the first handler of each kind on it or its parents; the component that took the press gets
// the release, a drag starts once the pointer travelled past a threshold, and a click needs
// the release over the pressed element with no drag in between. Each pointer (mouse, every
// finger) is followed on its own.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/loop/PlatformEvent.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class GameObject;

// The object under a world point (screen pixels, y up), or null.
using PointerRaycaster = GameObject* (*)(Vector2 world);

class InputRouter {
public:
    static InputRouter& Main();

    // The interface installs its raycaster with its first canvas; until then nothing is hit.
    static void SetRaycaster(PointerRaycaster raycaster);

    // Platform side: positions in screen pixels from the top left; the back key; focus and
    // background changes cancel pointers that are down.
    void HandlePlatformEvent(const PlatformEvent& event);

    // World positions (screen pixels, y up). Also the way bots and tests tap.
    void PointerDown(std::int64_t pointerId, Vector2 position);
    void PointerMove(std::int64_t pointerId, Vector2 position);
    void PointerUp(std::int64_t pointerId, Vector2 position);
    // Ends every pressed pointer with a cancel to the element that took it.
    void CancelAll();

    // Pixels a pressed pointer must travel before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    bool IsPointerDown(std::int64_t pointerId) const;
    // Forgets every pointer without telling anyone (test tear-down, scene reset).
    void Reset();

private:
    struct Pointer {
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vector2 pressPosition;
        Vector2 lastPosition;
        Ref<GameObject> pressObject;
        Ref<Component> pressHandler;  // IPointerDownHandler, or the click handler without one
        Ref<Component> clickHandler;
        Ref<Component> dragHandler;
        std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its parents
    };

    void UpdateHover(Pointer& p, GameObject* hit, PointerEventData& e);
    PointerEventData MakeEvent(std::int64_t id, const Pointer& p, Vector2 position,
                               GameObject* hit) const;

    std::map<std::int64_t, Pointer> _pointers;
    float _dragThreshold = 10.0f;
};

}  // namespace engine
