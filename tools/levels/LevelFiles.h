// Reading and writing the level list text ({"Levels":[{"l":[...],"m":0}, ...]}) and the order
// text (comma-separated level indices).
// Depends on: nlohmann/json, tilegame/logic/LevelModel (the record reader).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace levels_tool {

struct LevelEntry {
    std::vector<int> layout;  // "l"
    int m = 0;
    std::string readError;  // why the level reader refused the record; empty when it read it
};

class LevelFiles {
public:
    // Nothing (with the reason in error) when the text is no level list.
    static std::optional<std::vector<LevelEntry>> ParseLevelList(const std::string& text,
                                                                 std::string& error);
    // Nothing when a piece is empty, no integer or negative.
    static std::optional<std::vector<int>> ParseOrder(const std::string& text, std::string& error);

    static std::string WriteLevelList(const std::vector<LevelEntry>& levels);
    static std::string WriteOrder(const std::vector<int>& order);
};

}  // namespace levels_tool
