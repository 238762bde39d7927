// The prizes of the prize wheel, in wheel order; found through GameConfig.GetCustomConfig.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/config/ConfigAsset.h"
#include "framework/services/resources/ResourcePrizeConfig.h"

namespace corvane {

class ResourcesPrizesConfig : public ConfigAsset {
public:
    std::vector<std::shared_ptr<ResourcePrizeConfig>> Prizes;

    // The game configuration's entry {"Type": "ResourcesPrizesConfig", "Prizes": [{"Resources":
    // [{"Id": "coin", "Value": 100}, ...]}, ...]}; null with `error` set when it is malformed.
    static std::shared_ptr<ConfigAsset> FromJson(const nlohmann::json& entry, std::string& error);
};

}  // namespace corvane
