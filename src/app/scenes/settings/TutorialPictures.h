// The tutorial's illustrations, painted at first use and served as the sprites
// "tutorial/step_1" ... "tutorial/step_4": a free tile beside a covered one, a triple leaving
// the tray for coins, a full tray, and the hint buttons. They hold no words, so one set serves
// every language.
#pragma once

#include <optional>
#include <string_view>

#include "app/pictures/PaintCanvas.h"
#include "engine/render/Image.h"

namespace app {

class TutorialPictures {
public:
    static constexpr int Size = 512;
    static constexpr int Steps = 4;

    // The step number of a "tutorial/step_N" path, or nullopt.
    static std::optional<int> Parse(std::string_view path);
    static engine::Image Paint(int step, int size, const pictures::EmojiSource& emoji);
    static void Register(pictures::EmojiSource emoji);
};

}  // namespace app
