#include "engine/app/Screen.h"

#include <algorithm>

namespace engine {
namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    float ratio = 1.0f;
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
    s.ratio = pixelRatio > 0.0f ? pixelRatio : 1.0f;
}

}  // namespace engine
