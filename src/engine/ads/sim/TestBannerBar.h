// The picture of a simulated banner: a bar marked as a test ad, laid out in screen pixels on
// the ads platform's own canvas. It only draws; SimulatedBannerView decides when it shows.
#pragma once

#include <functional>

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class RectTransform;
class Text;

class TestBannerBar {
public:
    // Makes the bar (hidden) under `layer`; `onClick` runs when the player taps it.
    void Build(GameObject* layer, std::function<void()> onClick);
    void SetVisible(bool visible);
    bool IsVisible() const;
    // Places the bar at `pixels` (y up from the screen's bottom) and names its size.
    void Place(const Rect& pixels, int widthPoints, int heightPoints);
    void Destroy();
    bool IsBuilt() const { return _root.IsAlive(); }
    RectTransform* Rect() const { return _rect.Get(); }

private:
    Ref<GameObject> _root;
    Ref<RectTransform> _rect;
    Ref<Text> _title;
    Ref<Text> _size;
    Ref<RectTransform> _badge;
    Ref<Text> _badgeText;
    engine::Rect _placed{0, 0, -1, -1};
};

}  // namespace engine
