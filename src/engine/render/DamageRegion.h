// Turns the many small rectangles a frame damaged into the few the renderer draws again:
// overlapping or nearby ones merge while a merge adds little area, and too many are first
// gathered into horizontal bands of the screen. Drawing a rectangle costs a clear and a pass
// over the commands that touch it, so a handful of snug rectangles beats both one loose union
// and hundreds of slivers.
#pragma once

#include <vector>

#include "engine/render/RectInt.h"

namespace engine {

struct DamagePlan {
    bool whole = false;          // draw the whole screen (the damage covers most of it)
    std::vector<RectInt> rects;  // otherwise these, disjoint or not (each is cleared first)
};

// Merges `damage` (device pixels) within `screen`. Above `wholeShare` of the screen's area the
// plan is the whole screen.
DamagePlan PlanRedraw(std::vector<RectInt> damage, const RectInt& screen, float wholeShare = 0.6f);

}  // namespace engine
