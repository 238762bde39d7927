// The level list of one interface language.
#pragma once

#include <memory>

#include "framework/config/TextAsset.h"
#include "framework/language/DeviceLanguage.h"

namespace corvane {

struct LevelsConfig {
    DeviceLanguage Language = DeviceLanguage::English;
    std::shared_ptr<const TextAsset> LevelsAsset;
};

}  // namespace corvane
