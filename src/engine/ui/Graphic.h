// Graphic: the base of everything an interface object draws (images, texts). It carries a
// colour, a tint that state widgets such as buttons multiply in, and whether the pointer can hit
// it. Every visible change asks for a repaint.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class IRenderer;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    // Multiplied into the colour when drawn; a button's pressed or disabled look.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(const Color& tint);
    Color DrawColor() const { return _color * _stateTint; }

    // Whether the pointer can land on this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Whether a world point hits it; the rectangle by default.
    virtual bool HitTest(Vector2 world) const;
    // True while HitTest is the plain rectangle, which lets the hit walk test it directly.
    virtual bool HitsRectangleOnly() const { return true; }

    // Draws in the rectangle's space; `toScreen` takes it to screen pixels.
    virtual void Draw(IRenderer& renderer, const Affine2& toScreen) = 0;
    // A graphic that can show its whole object, children included, as one picture (a cached
    // look) draws it here and returns true: the walk then draws nothing else of the object.
    virtual bool DrawWholeObject(IRenderer& /*renderer*/, const Affine2& /*toScreen*/) {
        return false;
    }
    // The size the content would like; the rectangle's size for graphics without one.
    virtual Vector2 PreferredSize() const;

    RectTransform* Rect() const;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    static void SetDirty();

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
    mutable Ref<RectTransform> _rect;
};

}  // namespace engine
