// One rectangular grid layer as a digit string.
#include "tilegame/logic/LayerModel.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace tripletile {

// Packs a grid into one string of digits and reads single digits back by position. Init joins the
// rows, the JSON functions carry the string and both sizes as they are, and GetIntValue uses the
// row length to find an offset. Rows {1,2,3} and {4,5,6} become "123456", and (1,2) reads offset 2
// + 1 * 3 = 5, the 6.
void LayerModel::Init(const std::vector<std::vector<int>>& l) {
    _w = static_cast<int>(l.size());
    if (!l.empty()) _h = static_cast<int>(l.front().size());
    _v.clear();
    for (const auto& row : l) {
        if (static_cast<int>(row.size()) != _h) engine::Log::Error("error. Not square layer");
        for (int value : row) _v += std::to_string(value);
    }
}

int LayerModel::GetIntValue(int i, int j) const {
    long long pos = static_cast<long long>(j) + static_cast<long long>(i) * _h;
    // Tested against the text's real length, because from_json does not compare the sizes with the
    // digits.
    if (pos < 0 || pos >= static_cast<long long>(_v.size())) {
        engine::Log::Error("LayerModel: position " + std::to_string(i) + "," + std::to_string(j) +
                           " outside the layer");
        return 0;
    }
    char c = _v[static_cast<std::size_t>(pos)];
    if (c < '0' || c > '9') {
        engine::Log::Error(std::string("LayerModel: not a digit at ") + std::to_string(i) + "," +
                           std::to_string(j));
        return 0;
    }
    return c - '0';
}

void to_json(nlohmann::json& j, const LayerModel& layer) {
    j = nlohmann::json{{"w", layer._w}, {"h", layer._h}, {"v", layer._v}};
}

void from_json(const nlohmann::json& j, LayerModel& layer) {
    layer._w = j.value("w", 0);
    layer._h = j.value("h", 0);
    layer._v = j.value("v", std::string());
}

}  // namespace tripletile
