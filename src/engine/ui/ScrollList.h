// ScrollList: a vertical scrolling list. Its rectangle is the viewport (give it a RectMask to
// clip); `content` is a child whose height holds the rows (often a VerticalLayoutGroup that
// fits its content). Dragging moves the content with the pointer, past the ends with a rubber
// band; on release it coasts and slows, and springs back inside. A press stops the coasting.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollPhysics.h"

namespace engine {

class RectTransform;

class ScrollList : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Anchors the content at the top of the viewport, full width.
    void SetContent(RectTransform* content);
    RectTransform* Content() const { return _content.Get(); }
    ScrollPhysics& Physics() { return _physics; }

    // 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void LateUpdate() override;

private:
    void SyncBounds();
    void Apply();
    // Pointer travel in the viewport's units.
    float LocalY(Vector2 world) const;

    Ref<RectTransform> _content;
    ScrollPhysics _physics;
    float _dragStartY = 0.0f;
};

}  // namespace engine
