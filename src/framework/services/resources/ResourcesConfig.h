// Design data of the player resources: default values and icons per identifier.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/ConfigAsset.h"
#include "framework/services/resources/ResourceConfigDouble.h"
#include "framework/services/resources/ResourceConfigString.h"

namespace corvane {

class ResourcesConfig : public ConfigAsset {
public:
    std::vector<ResourceConfigDouble> ResourcesDouble;
    std::vector<ResourceConfigString> ResourcesString;

    // The first entry with this identifier, or null.
    const ResourceConfigDouble* FindDouble(std::string_view id) const {
        for (const auto& entry : ResourcesDouble) {
            if (entry.Id == id) return &entry;
        }
        return nullptr;
    }

    // {"ResourcesDouble":[{"Id":"coin","Sprite":"icons/coin","DefaultValue":100}, ...],
    //  "ResourcesString":[...]}; null with `error` set when an entry is malformed.
    static std::shared_ptr<ResourcesConfig> FromJson(const nlohmann::json& json,
                                                     std::string& error);
};

}  // namespace corvane
