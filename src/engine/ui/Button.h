// Button: raises OnClick when pressed and released on it, while it is interactable (its own
// switch and every canvas group above it). Its target graphic shows a pressed tint while the
// pointer holds it and a disabled tint while it is switched off.
#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    Event<> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own switch, every canvas group above it, and active.
    bool IsInteractable() const;

    // The graphic that shows the states; the first graphic on the object by default.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    void SetPressedTint(const Color& tint) { _pressedTint = tint; }
    void SetDisabledTint(const Color& tint) { _disabledTint = tint; }
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void Awake() override;
    void OnDisable() override;

private:
    void RefreshTint();

    Ref<Graphic> _target;
    Color _pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    bool _interactable = true;
    bool _pressed = false;
    bool _inside = false;
};

}  // namespace engine
