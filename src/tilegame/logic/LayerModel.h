// One rectangular grid layer kept as a digit string ("w" rows, "h" values per row, "v" the
// digits row after row). No user in the tile game yet; kept for the authoring tools.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace tripletile {

class LayerModel {
public:
    int Width() const { return _w; }
    int Height() const { return _h; }
    const std::string& Value() const { return _v; }

    // Rows of unequal length are still stored, each with the line "error. Not square layer".
    void Init(const std::vector<std::vector<int>>& l);
    // The digit at j + i * Height(). Values of more than one digit shift later positions.
    // A position outside the text or a non-digit gives 0 with an error line.
    int GetIntValue(int i, int j) const;

    friend void to_json(nlohmann::json& j, const LayerModel& layer);
    friend void from_json(const nlohmann::json& j, LayerModel& layer);

private:
    int _w = 0;
    int _h = 0;
    std::string _v;
};

}  // namespace tripletile
