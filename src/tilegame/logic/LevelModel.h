// A level layout: the record "l" (kind count, then column, row and layer per tile) and "m",
// and the tiles built from it with kinds dealt at random in whole triples.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tilegame/logic/CellGameModel.h"

namespace tripletile {

class LevelModel {
public:
    // The record as stored in the level list.
    std::vector<int> l;
    int m = 0;

    // Run-time part, built by Init: the tiles still on the board and the number of kinds.
    std::vector<CellPtr> Cells;
    int CountTiles = 0;
    // A resumed level's kinds, one per tile in layout order; Init deals them instead of
    // drawing when the count fits.
    std::vector<int> DealtKinds;

    // Builds Cells from l and deals the kinds. Safe on a record that breaks the length rule:
    // a partial triple is ignored with an error line.
    void Init();

    // Replaces l with t followed by the column, row and layer of every cell; m stays.
    // The last four arguments are accepted for the authoring tools and ignored.
    void SetData(int t, const std::vector<CellPtr>& cells, int m1, int m2, int j1, int j2);

    // Reads one record (text, or an element of a parsed list). Text that is not JSON, a record that
    // is not an object, an "l" that is not a list of 32-bit integers of length 1 + 3n, or an "m"
    // that is not an integer is refused with an error line.
    static std::optional<LevelModel> FromJson(std::string_view text);
    static std::optional<LevelModel> FromRecord(const nlohmann::json& record);
    // Why a record would be refused, or nullopt when it is sound.
    static std::optional<std::string> CheckRecord(const nlohmann::json& record);
    // Why a layout breaks the length rule, or nullopt.
    static std::optional<std::string> CheckLayout(const std::vector<int>& layout);

    // The record only ({"l":[...],"m":0}); the run-time part is not written.
    std::string ToJson() const;

private:
    static std::vector<int> GenerateTypes(int count, int countTypes);
};

// For readers of whole lists: from_json throws nlohmann::json::other_error on a record that
// FromJson would refuse.
void to_json(nlohmann::json& j, const LevelModel& level);
void from_json(const nlohmann::json& j, LevelModel& level);

}  // namespace tripletile
