// One page of the tutorial: its picture (a sprite path) and the localization key of its caption.
#pragma once

#include <string>

namespace corvane {

struct TutorialStep {
    std::string Image;
    std::string Text;
};

}  // namespace corvane
