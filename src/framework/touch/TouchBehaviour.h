// The base of a screen element that follows one finger from press to release: it keeps the
// id of the pointer it follows, ignores every other one, and turns the router's callbacks
// into five overridable steps and their events (began, moved, ended, exit, cancel).
#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/touch/TouchType.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace corvane {

class TouchBehaviour : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerCancelHandler {
public:
    static constexpr std::int64_t INVALID_POINTER_ID = -1;

    engine::Event<const engine::PointerEventData&> OnTouchedBeganEvent;
    engine::Event<const engine::PointerEventData&> OnTouchedMovedEvent;
    engine::Event<const engine::PointerEventData&> OnTouchedEndedEvent;
    engine::Event<const engine::PointerEventData&> OnTouchedExitEvent;
    engine::Event<const engine::PointerEventData&> OnTouchedCancelEvent;

    void SetTouchType(TouchType type) { _touchType = type; }
    TouchType GetTouchType() const { return _touchType; }
    // Switched off, every callback is ignored; a touch under way keeps its pointer until its
    // release or cancel, which free it either way.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool Interactable() const { return _interactable; }
    std::int64_t TouchPointerId() const { return _touchPointerId; }
    bool IsTouched() const { return _touchPointerId != INVALID_POINTER_ID; }

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerCancel(const engine::PointerEventData& e) override;
    void OnBeginDrag(const engine::PointerEventData&) override {}
    void OnEndDrag(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;
    void OnDisable() override;

    // A screen position (pixels, y up) in the local space of `parent`'s rectangle, or of this
    // element's own when `parent` is none; (0, 0) when there is no rectangle to convert into.
    // Canvases here draw over the screen, so world space is screen space.
    engine::Vector2 ConvertPosToTransform(engine::Vector2 pos,
                                          engine::RectTransform* parent = nullptr) const;
    engine::Vector2 ConvertTo2DWorldPosition(engine::Vector2 pos) const { return pos; }

protected:
    virtual void OnTouchedBegan(const engine::PointerEventData& e);
    virtual void OnTouchedMoved(const engine::PointerEventData& e);
    virtual void OnTouchedEnded(const engine::PointerEventData& e);
    virtual void OnTouchedCancel(const engine::PointerEventData& e);
    virtual void OnTouchedExit(const engine::PointerEventData& e);

    // The nearest canvas above the element, looked up again while none is found.
    engine::Canvas* ParentCanvas();

private:
    TouchType _touchType = TouchType::POINTER_UP;
    std::int64_t _touchPointerId = INVALID_POINTER_ID;
    // The pointer whose release ended the last touch: only its end of drag may end it.
    std::int64_t _releasedPointerId = INVALID_POINTER_ID;
    bool _interactable = true;
    engine::Ref<engine::Canvas> _parentCanvas;
};

}  // namespace corvane
