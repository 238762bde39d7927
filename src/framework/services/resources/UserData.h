// The player's record: name and resources in order of first use. The content of
// "ResourcesSave.dat"; the attached configuration is not stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/services/resources/ResourceData.h"
#include "framework/services/resources/ResourcesConfig.h"

namespace corvane {

class UserData {
public:
    static constexpr const char* LEVEL_KEY = "level";
    static constexpr const char* SESSIONS = "sessions";
    static constexpr const char* GAME_PLAYS = "gamePlays";

    std::string Name;
    std::vector<ResourceData> Resources;

    // The configuration supplies defaults; it must outlive the record.
    void Init(const ResourcesConfig* config) { _resourcesConfigData = config; }
    const ResourcesConfig* Config() const { return _resourcesConfigData; }

    // The first entry with this identifier; created at the end with its default when absent
    // (the configured default, else defaultValue).
    ResourceData& GetResourceData(std::string_view id, double defaultValue);
    // Adds value and returns the new total.
    double ChangeResource(std::string_view id, double value);
    void SetResource(std::string_view id, double value);
    // Removes the first entry with this identifier; false when there was none.
    bool DeleteResource(std::string_view id);
    void SetLevelToInitial() { SetResource(LEVEL_KEY, 1.0); }

    // Equal stored content; the configuration is not part of it.
    bool operator==(const UserData& other) const {
        return Name == other.Name && Resources == other.Resources;
    }

private:
    const ResourcesConfig* _resourcesConfigData = nullptr;
};

}  // namespace corvane
