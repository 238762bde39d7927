// The whole progress file: the level records in order of creation.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "framework/services/progress/LevelProgressData.h"

namespace corvane {

struct LevelsProgressData {
    std::vector<LevelProgressData> Levels;

    bool operator==(const LevelsProgressData&) const = default;
};

void ToJson(nlohmann::ordered_json& json, const LevelsProgressData& data);
// Only a JSON object whose "Levels" is a list of records counts as a progress file: anything
// else is somebody else's file and must not be overwritten as if it were empty.
bool FromJson(const nlohmann::ordered_json& json, LevelsProgressData& data);

}  // namespace corvane
