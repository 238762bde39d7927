// RectMask: clips everything below it to its rectangle, shrunk by insets (left, bottom, right,
// top, in its own units). The pointer cannot reach clipped-away parts either. A turned mask
// clips to its screen bounding box.
#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Insets.h"
#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {
public:
    const Insets& GetInsets() const { return _insets; }
    void SetInsets(const Insets& insets);
    // The clipping rectangle in the mask's own space.
    Rect ClipRect() const;
    // The clipping rectangle on screen (world pixels).
    Rect WorldClipRect() const;

private:
    Insets _insets;
};

}  // namespace engine
