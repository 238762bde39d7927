// The shipped level list as benchmarks need it: the layout with the most tiles.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/io/FileIO.h"

namespace tripletile::bench {

// The "l" array with the most tiles in the shipped list; empty when the file is unreadable.
inline std::vector<int> LargestShippedLayout() {
    const auto text =
        engine::FileIO::Read(std::filesystem::path(TT_SOURCE_ASSETS) / "levels/levels.json");
    std::vector<int> largest;
    if (!text) return largest;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("Levels")) return largest;
    for (const nlohmann::json& level : doc["Levels"]) {
        std::vector<int> l = level.value("l", std::vector<int>{});
        if (l.size() > largest.size()) largest = std::move(l);
    }
    return largest;
}

}  // namespace tripletile::bench
