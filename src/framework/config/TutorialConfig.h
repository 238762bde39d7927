// The tutorial shown on the first game, page by page.
#pragma once

#include <vector>

#include "framework/config/ConfigAsset.h"
#include "framework/config/TutorialStep.h"

namespace corvane {

class TutorialConfig : public ConfigAsset {
public:
    std::vector<TutorialStep> Steps;
};

}  // namespace corvane
