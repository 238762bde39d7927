// LayoutGroup: places its active children in a row (horizontal) or a column (vertical, top
// down) inside its rectangle less the padding, with spacing between them, aligned as set. It
// may set the children's sizes (to their preferred size, or stretched to share the room) and
// may size itself to its content along its axis, which is what a scrolling list's content
// needs. It rebuilds late in every frame (writing only what changed) or at once on request.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Insets.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace engine {

class RectTransform;

enum class LayoutAxis { Horizontal, Vertical };

class LayoutGroup : public Component {
public:
    explicit LayoutGroup(LayoutAxis axis) : _axis(axis) {}

    LayoutAxis Axis() const { return _axis; }
    void SetPadding(const Insets& padding) { _padding = padding; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildAlignment(TextAlign horizontal, VerticalAlign vertical) {
        _alignH = horizontal;
        _alignV = vertical;
    }
    // Set the children's width / height: their preferred size, or all the room when expanding.
    void SetControlChildSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
    }
    // Sizes its own rectangle along its axis to hold every child.
    void SetFitContent(bool fit) { _fitContent = fit; }
    // Places the children last to first (a row read right to left).
    void SetReverseArrangement(bool reverse) { _reverse = reverse; }
    bool ReverseArrangement() const { return _reverse; }
    TextAlign ChildAlignH() const { return _alignH; }
    VerticalAlign ChildAlignV() const { return _alignV; }

    // Places the children now.
    void Rebuild();
    void LateUpdate() override { Rebuild(); }

    // The arrangement on its own: child rectangles (lower-left corner, in the group's
    // rectangle space with its lower-left corner at the origin) for these child sizes.
    struct Settings {
        LayoutAxis axis = LayoutAxis::Vertical;
        Insets padding;
        float spacing = 0.0f;
        TextAlign alignH = TextAlign::Left;
        VerticalAlign alignV = VerticalAlign::Top;
        bool expandWidth = false, expandHeight = false;
        bool controlWidth = false, controlHeight = false;
    };
    static std::vector<Rect> Arrange(Vector2 groupSize, const std::vector<Vector2>& childSizes,
                                     const Settings& settings);
    // Length along the axis that holds these children, padding included.
    static float ContentLength(const std::vector<Vector2>& childSizes, const Settings& settings);

private:
    Settings CurrentSettings() const;

    LayoutAxis _axis;
    Insets _padding;
    float _spacing = 0.0f;
    TextAlign _alignH = TextAlign::Left;
    VerticalAlign _alignV = VerticalAlign::Top;
    bool _controlWidth = false, _controlHeight = false;
    bool _expandWidth = false, _expandHeight = false;
    bool _fitContent = false;
    bool _reverse = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(LayoutAxis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(LayoutAxis::Vertical) {}
};

// Rebuilds every layout group in a subtree at once, innermost first, so that a group sized
// by its content is right before its parent group places it.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
