// One page of the tutorial: its picture (a sprite path) and the localization key of its caption.
// Depends on: the standard library only.
#pragma once

#include <string>

namespace corvane {

struct TutorialStep {
    std::string Image;
    std::string Text;
};

}  // namespace corvane
