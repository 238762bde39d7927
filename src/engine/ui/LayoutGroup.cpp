// Layout groups; see LayoutGroup.h.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Works out rectangles for a group's children and writes them to their transforms. Rebuild gathers
// the eligible children with their wanted sizes, fits the group's own length if asked, then passes
// the sizes to Arrange, which is pure geometry in main-axis and cross-axis terms. Children, sizes
// and resulting rectangles stay parallel by index throughout. The forced rebuild runs the same
// step over a subtree.
float Main(Vector2 v, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? v.x : v.y;
}
float Cross(Vector2 v, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? v.y : v.x;
}

// 0 at the start of the free room, 1 at its end; the start of a column is its top.
float MainFraction(const LayoutGroup::Settings& s) {
    if (s.axis == LayoutAxis::Horizontal) {
        return s.alignH == TextAlign::Left ? 0.0f : s.alignH == TextAlign::Center ? 0.5f : 1.0f;
    }
    return s.alignV == VerticalAlign::Top ? 0.0f : s.alignV == VerticalAlign::Middle ? 0.5f : 1.0f;
}
// Reads the alignment MainFraction leaves out: the vertical one for a row, with 0 at the top, the
// horizontal one for a column, with 0 at the left.
float CrossFraction(const LayoutGroup::Settings& s) {
    if (s.axis == LayoutAxis::Horizontal) {
        return s.alignV == VerticalAlign::Top      ? 0.0f
               : s.alignV == VerticalAlign::Middle ? 0.5f
                                                   : 1.0f;
    }
    return s.alignH == TextAlign::Left ? 0.0f : s.alignH == TextAlign::Center ? 0.5f : 1.0f;
}

// The size is the one to arrange by, which can differ from the transform's current size until
// Rebuild writes it.
struct Child {
    RectTransform* rt;
    Vector2 size;
};

std::vector<Child> LayoutChildren(const GameObject& o, bool controlWidth, bool controlHeight) {
    std::vector<Child> out;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        GameObject* c = o.Child(i);
        // Skipped children take neither room nor spacing, and their transforms stay untouched.
        if (!c->ActiveSelf() || c->IsDestroying()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        auto* element = c->GetComponent<LayoutElement>();
        if (element && element->Enabled() && element->IgnoreLayout()) continue;
        Vector2 size = rt->Size();
        // A controlled size starts from what the child would like.
        if (controlWidth || controlHeight) {
            // Later sources win: current size, then the graphic's preference, then a non-negative
            // element preference for that axis. Only a controlled axis takes the result, so a
            // preferred width has no effect when just the height is controlled.
            Vector2 preferred = size;
            if (auto* g = c->GetComponent<Graphic>()) preferred = g->PreferredSize();
            if (element && element->PreferredWidth() >= 0) preferred.x = element->PreferredWidth();
            if (element && element->PreferredHeight() >= 0)
                preferred.y = element->PreferredHeight();
            if (controlWidth) size.x = preferred.x;
            if (controlHeight) size.y = preferred.y;
        } else if (element) {
            if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
            if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
        }
        out.push_back({rt, size});
    }
    return out;
}

}  // namespace

float LayoutGroup::ContentLength(const std::vector<Vector2>& sizes, const Settings& s) {
    float total = 0.0f;
    for (const auto& size : sizes) total += Main(size, s.axis);
    // Without the empty check the unsigned size() - 1 would wrap to a huge count.
    if (!sizes.empty()) total += s.spacing * static_cast<float>(sizes.size() - 1);
    return total + (s.axis == LayoutAxis::Horizontal ? s.padding.left + s.padding.right
                                                     : s.padding.top + s.padding.bottom);
}

std::vector<Rect> LayoutGroup::Arrange(Vector2 groupSize, const std::vector<Vector2>& sizes,
                                       const Settings& s) {
    std::vector<Rect> out;
    if (sizes.empty()) return out;
    const bool horizontal = s.axis == LayoutAxis::Horizontal;
    // The inner room, in main/cross terms; the main axis of a column runs downwards.
    Rect inner = Rect(0, 0, groupSize.x, groupSize.y)
                     .Inset(s.padding.left, s.padding.bottom, s.padding.right, s.padding.top);
    float room = horizontal ? inner.width : inner.height;
    float crossRoom = horizontal ? inner.height : inner.width;
    bool expandMain = horizontal ? s.expandWidth : s.expandHeight;
    bool controlMain = horizontal ? s.controlWidth : s.controlHeight;
    bool expandCross = horizontal ? s.expandHeight : s.expandWidth;
    bool controlCross = horizontal ? s.controlHeight : s.controlWidth;

    std::vector<float> mains, crosses;
    float used = s.spacing * static_cast<float>(sizes.size() - 1);
    for (const auto& size : sizes) {
        mains.push_back(Main(size, s.axis));
        crosses.push_back(Cross(size, s.axis));
        used += mains.back();
    }
    // Negative when the children overflow the room; they then keep their sizes, start at the
    // beginning and run past the end.
    const float free = room - used;
    // Where child i starts along the axis, from the start of the room.
    std::vector<float> starts(sizes.size());
    if (free > 0 && expandMain && controlMain) {
        // Controlled children share the free room: their rectangles grow.
        float share = free / static_cast<float>(sizes.size());
        float at = 0.0f;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // Room 300, spacing 10 and two children of 100 leave 90 free, a share of 45: both grow
            // to 145, start at 0 and 155, and end exactly at 300.
            mains[i] += share;
            starts[i] = at;
            at += mains[i] + s.spacing;
        }
    } else if (free > 0 && expandMain) {
        // Uncontrolled children keep their size, each centred in an equal slice of the room.
        float slice = room / static_cast<float>(sizes.size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // Spacing counts towards the free room but does not shift the slices: room 300 with
            // two children of 100 gives slices of 150 and starts at 25 and 175.
            starts[i] = slice * static_cast<float>(i) + (slice - mains[i]) * 0.5f;
        }
    } else {
        float at = free > 0 ? free * MainFraction(s) : 0.0f;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            starts[i] = at;
            at += mains[i] + s.spacing;
        }
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Stretching across needs both flags; with expansion alone the child keeps its size and is
        // just aligned.
        float cross = expandCross && controlCross ? crossRoom : crosses[i];
        float crossAt = (crossRoom - cross) * CrossFraction(s);
        if (horizontal) {
            out.push_back({inner.x + starts[i], inner.YMax() - crossAt - cross, mains[i], cross});
        } else {
            // Y points up while starts run down from the top: in a room from 0 to 300, a child 100
            // high starting at 0 gets y = 300 - 0 - 100 = 200.
            out.push_back(
                {inner.x + crossAt, inner.YMax() - starts[i] - mains[i], cross, mains[i]});
        }
    }
    return out;
}

LayoutGroup::Settings LayoutGroup::CurrentSettings() const {
    return {_axis,        _padding,      _spacing,      _alignH,       _alignV,
            _expandWidth, _expandHeight, _controlWidth, _controlHeight};
}

void LayoutGroup::Rebuild() {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    Settings s = CurrentSettings();
    auto children = LayoutChildren(*gameObject(), _controlWidth, _controlHeight);
    // Reversing before the sizes are copied keeps rects[i] matched to children[i].
    if (_reverse) std::reverse(children.begin(), children.end());
    std::vector<Vector2> sizes;
    for (auto& c : children) sizes.push_back(c.size);
    if (_fitContent) {
        Vector2 size = own->Size();
        float length = ContentLength(sizes, s);
        // Resizing comes before Size() is read below, so Arrange works with the fitted length; the
        // cross size is kept.
        own->SetSize(_axis == LayoutAxis::Horizontal ? Vector2{length, size.y}
                                                     : Vector2{size.x, length});
    }
    Vector2 groupSize = own->Size();
    auto rects = Arrange(groupSize, sizes, s);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* rt = children[i].rt;
        const Rect& r = rects[i];
        // Anchored at the group's lower-left corner, so the rectangle maps straight across.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(r.Size());
        Vector2 pivot = rt->Pivot();
        // The anchored position places the pivot, not the corner: a rectangle at (10, 20) sized
        // 100 x 40 with a centred pivot needs (60, 40).
        rt->SetAnchoredPosition(r.Min() + r.Size().Scaled(pivot));
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    std::vector<LayoutGroup*> groups;
    root->gameObject()->ForEachInTree(
        [&groups](GameObject& o) {
            for (auto* g : o.GetComponents<LayoutGroup>()) groups.push_back(g);
        },
        false);
    // Parents come before children in the walk; the reverse puts inner groups first.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if ((*it)->Enabled()) (*it)->Rebuild();
    }
}

}  // namespace engine
