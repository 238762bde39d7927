/*
 * Keeps the resources as a list searched from the front; GetResourceData creates missing entries,
 * and the change and set methods build on it.
 */
#include "framework/services/resources/UserData.h"

#include <algorithm>

namespace corvane {

ResourceData& UserData::GetResourceData(std::string_view id, double defaultValue) {
    for (auto& entry : Resources) {
        if (entry.Id == id) return entry;
    }
    double value = defaultValue;
    if (_resourcesConfigData) {
        // The configured default beats the caller's: with coin at 100, asking with 0 creates 100.
        if (const auto* configured = _resourcesConfigData->FindDouble(id)) {
            value = configured->DefaultValue;
        }
    }
    Resources.push_back(ResourceData{std::string(id), value});
    // The reference points into the vector, so a later append or delete can invalidate it.
    return Resources.back();
}

double UserData::ChangeResource(std::string_view id, double value) {
    // A first change starts from the configured default: 100 plus 50 gives 150.
    ResourceData& entry = GetResourceData(id, 0.0);
    entry.Value += value;
    return entry.Value;
}

void UserData::SetResource(std::string_view id, double value) {
    GetResourceData(id, 0.0).Value = value;
}

bool UserData::DeleteResource(std::string_view id) {
    auto it = std::find_if(Resources.begin(), Resources.end(),
                           [&](const ResourceData& entry) { return entry.Id == id; });
    if (it == Resources.end()) return false;
    Resources.erase(it);
    return true;
}

}  // namespace corvane
