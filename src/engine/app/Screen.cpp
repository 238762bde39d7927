/*
 * Keeps the surface size, pixel ratio and safe-area insets in one shared record. Setters reject
 * impossible values, while the inset getters fit the stored insets to the current size on each
 * read, so size and insets can be set in either order.
 */
#include "engine/app/Screen.h"

#include <algorithm>

namespace engine {
namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    float ratio = 1.0f;
    int safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::PixelRatio() {
    return State().ratio;
}
void Screen::Set(int width, int height, float pixelRatio) {
    auto& s = State();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    // A zero, negative or NaN ratio fails the comparison and becomes 1.
    s.ratio = pixelRatio > 0.0f ? pixelRatio : 1.0f;
}

int Screen::SafeLeft() {
    auto& s = State();
    return std::min(s.safeLeft, s.width);
}
int Screen::SafeRight() {
    auto& s = State();
    // The left inset has first claim: at width 100 with insets 80 and 50, right is cut to 20. Top
    // and bottom work the same way.
    return std::min(s.safeRight, s.width - SafeLeft());
}
int Screen::SafeTop() {
    auto& s = State();
    return std::min(s.safeTop, s.height);
}
int Screen::SafeBottom() {
    auto& s = State();
    return std::min(s.safeBottom, s.height - SafeTop());
}
void Screen::SetSafeAreaInsets(int left, int top, int right, int bottom) {
    auto& s = State();
    s.safeLeft = std::max(0, left);
    s.safeTop = std::max(0, top);
    s.safeRight = std::max(0, right);
    s.safeBottom = std::max(0, bottom);
}

}  // namespace engine
