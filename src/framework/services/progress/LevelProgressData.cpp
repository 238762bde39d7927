#include "framework/services/progress/LevelProgressData.h"

#include <limits>

namespace corvane {
namespace {

bool ReadInt(const nlohmann::ordered_json& json, const char* key, std::int32_t& out) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (it->is_number_unsigned()) {
        auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (!it->is_number_integer()) return false;
    auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace

void ToJson(nlohmann::ordered_json& json, const LevelProgressData& data) {
    json = nlohmann::ordered_json::object();
    json["l"] = data._l;
    json["p"] = data._p;
    json["pp"] = data._pp;
    json["c"] = data._c;
}

bool FromJson(const nlohmann::ordered_json& json, LevelProgressData& data) {
    if (!json.is_object()) return false;
    if (!ReadInt(json, "l", data._l) || !ReadInt(json, "p", data._p) ||
        !ReadInt(json, "pp", data._pp))
        return false;
    auto c = json.find("c");
    if (c != json.end()) {
        if (c->is_string()) {
            data._c = c->get<std::string>();
        } else if (c->is_null()) {
            data._c.clear();
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace corvane
