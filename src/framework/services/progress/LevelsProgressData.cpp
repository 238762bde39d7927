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
    const auto* levels = engine::JsonFields::List(json, "Levels", error);
    if (!levels) return false;
    data.Levels.clear();
    data.Levels.reserve(levels->size());
    for (const auto& item : *levels) {
        LevelProgressData level;
        if (!FromJson(item, level)) return false;
        data.Levels.push_back(std::move(level));
    }
    return true;
}

}  // namespace corvane
