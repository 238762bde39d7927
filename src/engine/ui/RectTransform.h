// RectTransform: the rectangle of an interface object. Its anchors are fractions of the
// parent's rectangle, its pivot a fraction of its own; the anchored position places the pivot
// relative to the anchor point, and the size delta is what the rectangle adds to the span
// between its anchors. Local scale and rotation (degrees, counter-clockwise) turn and grow it
// about its pivot. Coordinates point up: world space is screen pixels with the origin at the
// bottom left, which is where a root canvas puts its objects.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectMask;

class RectTransform : public Component {
public:
    // The interface parts on the same object, for the drawing and hit walks: looked up again
    // only when the object's list of components changed, instead of on every frame.
    struct Parts {
        std::vector<Ref<Graphic>> graphics;
        std::vector<Ref<CanvasGroup>> groups;
        std::vector<Ref<RectMask>> masks;
    };
    const Parts& UIParts() const;

    // A new object with a rectangle under `parent` (or at the scene's root when null).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    static RectTransform* Create(std::string name, GameObject* parent);
    // The object's rectangle, added when it has none (widgets need one from the moment they
    // are added, even while a scene or template is still being built).
    static RectTransform* Ensure(GameObject* object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 LocalScale() const { return _localScale; }
    float LocalRotation() const { return _localRotation; }

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetLocalScale(Vector2 v);
    void SetLocalRotation(float degrees);
    // Culled: the object and its children are not drawn, because what is drawn after them
    // hides them wholly (the owner that knows says so); they are still laid out, hit-tested
    // and animated.
    void SetCulled(bool culled);
    bool IsCulled() const { return _culled; }

    // Width and height of the rectangle.
    Vector2 Size() const;
    // Sets the size whatever the anchors (the size delta absorbs the anchors' span).
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    // Anchors at both corners of the parent and no offsets: the rectangle covers its parent.
    void Stretch();
    // Offsets of the lower-left and upper-right corners from their anchors.
    void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);

    // The rectangle in its own space, the pivot at the origin.
    Rect GetRect() const;
    // Where the pivot sits in the parent's space (parent pivot at the origin).
    Vector2 LocalPosition() const;
    Affine2 LocalToParent() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vector2 WorldPosition() const { return LocalToWorld().Translation(); }
    // Moves the pivot to a world point (the anchored position absorbs the change).
    void SetWorldPosition(Vector2 world);
    // Lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The world bounding box of the corners.
    Rect WorldRect() const;
    // Whether a world point lies inside the (possibly turned) rectangle.
    bool ContainsWorldPoint(Vector2 world) const;
    Vector2 WorldToLocalPoint(Vector2 world) const { return WorldToLocal().Apply(world); }

    // Moves the object under another parent's rectangle (or to its scene's root when null).
    // With `keepWorldPlace`, the position, rotation and scale on screen stay as they were.
    void SetParent(RectTransform* parent, bool keepWorldPlace = true);
    void SetParent(GameObject* parent, bool keepWorldPlace = true);

    // The rectangle of the parent object; null at a root or under an object without one.
    RectTransform* ParentRect() const;
    // Size of the parent's rectangle; zero under none.
    Vector2 ParentSize() const;

private:
    void Changed();

    Vector2 _anchorMin = Vector2::Half();
    Vector2 _anchorMax = Vector2::Half();
    Vector2 _pivot = Vector2::Half();
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _localScale = Vector2::One();
    float _localRotation = 0.0f;
    bool _culled = false;
    // Looking the parent's rectangle up is a scan of its components; remember it per parent.
    mutable GameObject* _cachedParentObject = nullptr;
    mutable Ref<RectTransform> _cachedParentRect;
    mutable Parts _parts;
    // The object's component list version the parts were read from.
    mutable std::uint64_t _partsVersion = 0;
    mutable bool _partsRead = false;
};

}  // namespace engine
