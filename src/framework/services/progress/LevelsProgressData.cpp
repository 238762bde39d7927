/*
 * Wraps the list of records in a "Levels" array and reads it back, leaving each item to the
 * LevelProgressData functions.
 */
#include "framework/services/progress/LevelsProgressData.h"

#include "engine/json/JsonFields.h"

namespace corvane {

void ToJson(nlohmann::ordered_json& json, const LevelsProgressData& data) {
    json = nlohmann::ordered_json::object();
    auto& levels = json["Levels"] = nlohmann::ordered_json::array();
    for (const auto& level : data.Levels) {
        nlohmann::ordered_json item;
        ToJson(item, level);
        levels.push_back(std::move(item));
    }
}

bool FromJson(const nlohmann::ordered_json& json, LevelsProgressData& data) {
    std::string error;
    // Records are gathered in a local list and moved into data only after the whole read succeeds,
    // so a failed read leaves data as it was.
    std::vector<LevelProgressData> levels;
    if (!engine::JsonFields::ReadEach(
            json, "Levels", "level", levels, error,
            [](const nlohmann::ordered_json& item, LevelProgressData& level, std::string&) {
                return FromJson(item, level);
            })) {
        return false;
    }
    data.Levels = std::move(levels);
    return true;
}

}  // namespace corvane
