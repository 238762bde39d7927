// LayoutElement: what a child tells the layout group that places it: a preferred width or
// height (negative: none, the content or current size counts), or to be left out entirely.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

private:
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    bool _ignoreLayout = false;
};

}  // namespace engine
