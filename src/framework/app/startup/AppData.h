// Configuration shared by every service: the scene list (kept for the build) and the debug switch.
#pragma once

#include <string>
#include <vector>

#include "framework/config/ConfigAsset.h"

namespace corvane {

class AppData : public ConfigAsset {
public:
    std::vector<std::string> ScenesMobile;
    bool IsDebug = false;
};

}  // namespace corvane
