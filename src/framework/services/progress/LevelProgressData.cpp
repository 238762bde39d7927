/*
 * Converts one progress record to and from its short-keyed JSON object, refusing wrong types but
 * accepting absent keys.
 */
#include "framework/services/progress/LevelProgressData.h"

#include "engine/json/JsonFields.h"

namespace corvane {

void ToJson(nlohmann::ordered_json& json, const LevelProgressData& data) {
    json = nlohmann::ordered_json::object();
    json["l"] = data._l;
    json["p"] = data._p;
    json["pp"] = data._pp;
    json["c"] = data._c;
}

// Fields are filled in place, so when this returns false the ones read before the bad one may
// already have changed.
bool FromJson(const nlohmann::ordered_json& json, LevelProgressData& data) {
    using engine::JsonField;
    using engine::JsonFields;
    std::string error;
    if (!JsonFields::Read(json, "l", data._l, error, JsonField::Optional) ||
        !JsonFields::Read(json, "p", data._p, error, JsonField::Optional) ||
        !JsonFields::Read(json, "pp", data._pp, error, JsonField::Optional))
        return false;
    auto c = json.find("c");
    if (c != json.end()) {
        if (c->is_string()) {
            data._c = c->get<std::string>();
        } else if (c->is_null()) {
            // A null "c" empties the state, while a missing "c" leaves the string data already
            // holds.
            data._c.clear();
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace corvane
