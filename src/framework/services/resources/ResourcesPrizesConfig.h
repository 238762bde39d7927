// The prizes of the prize wheel, in wheel order; found through GameConfig.GetCustomConfig.
// Depends on: config/ConfigAsset, services/resources/ResourcePrizeConfig.
#pragma once

#include <memory>
#include <vector>

#include "framework/config/ConfigAsset.h"
#include "framework/services/resources/ResourcePrizeConfig.h"

namespace corvane {

class ResourcesPrizesConfig : public ConfigAsset {
public:
    std::vector<std::shared_ptr<ResourcePrizeConfig>> Prizes;
};

}  // namespace corvane
