// One level's progress record: level number, progress, a reserved value kept as read, and the
// game's free-form state. Serialized as {"l":..,"p":..,"pp":..,"c":".."}.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/services/progress/LevelProgressType.h"

namespace corvane {

class LevelProgressData {
public:
    LevelProgressData() = default;
    explicit LevelProgressData(std::int32_t levelNumber) : _l(levelNumber) {}

    std::int32_t LevelNumber() const { return _l; }
    LevelProgressType ProgressType() const { return static_cast<LevelProgressType>(_p); }
    const std::string& CustomData() const { return _c; }

    void SetCustomStr(std::string str) { _c = std::move(str); }
    void SetProgressType(LevelProgressType type) { _p = static_cast<std::int32_t>(type); }

    bool operator==(const LevelProgressData&) const = default;

    friend void ToJson(nlohmann::ordered_json& json, const LevelProgressData& data);
    // False when a field has the wrong type or does not fit; missing fields keep defaults.
    friend bool FromJson(const nlohmann::ordered_json& json, LevelProgressData& data);

private:
    std::int32_t _l = 0;
    std::int32_t _p = 0;
    std::int32_t _pp = 0;
    std::string _c;
};

}  // namespace corvane
