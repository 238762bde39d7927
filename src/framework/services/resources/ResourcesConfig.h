// Design data of the player resources: default values and icons per identifier.
// Depends on: services/resources/ResourceConfigDouble, ResourceConfigString.
#pragma once

#include <string_view>
#include <vector>

#include "framework/services/resources/ResourceConfigDouble.h"
#include "framework/services/resources/ResourceConfigString.h"

namespace corvane {

struct ResourcesConfig {
    std::vector<ResourceConfigDouble> ResourcesDouble;
    std::vector<ResourceConfigString> ResourcesString;

    // The first entry with this identifier, or null.
    const ResourceConfigDouble* FindDouble(std::string_view id) const {
        for (const auto& entry : ResourcesDouble) {
            if (entry.Id == id) return &entry;
        }
        return nullptr;
    }
};

}  // namespace corvane
