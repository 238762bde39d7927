// Level list and order texts, read as strictly as a level start needs them.
// Depends on: LevelFiles, nlohmann/json.
#include "LevelFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "tilegame/logic/LevelModel.h"

namespace levels_tool {

std::optional<std::vector<LevelEntry>> LevelFiles::ParseLevelList(const std::string& text,
                                                                  std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto levels = doc.find("Levels");
    if (levels == doc.end() || !levels->is_array()) {
        error = "no \"Levels\" array";
        return std::nullopt;
    }
    std::vector<LevelEntry> result;
    for (const nlohmann::json& record : *levels) {
        // Records go through the game's own reader, so the checker refuses what it refuses.
        LevelEntry entry;
        if (auto refused = tripletile::LevelModel::CheckRecord(record)) {
            entry.readError = *refused;
        } else if (auto level = tripletile::LevelModel::FromRecord(record)) {
            entry.layout = level->l;
            entry.m = level->m;
        }
        result.push_back(std::move(entry));
    }
    return result;
}

std::optional<std::vector<int>> LevelFiles::ParseOrder(const std::string& text,
                                                       std::string& error) {
    std::vector<int> order;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        std::string piece =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
        const auto first = std::find_if(piece.begin(), piece.end(), notSpace);
        const auto last = std::find_if(piece.rbegin(), piece.rend(), notSpace).base();
        piece = first < last ? std::string(first, last) : std::string();
        int value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (piece.empty() || ec != std::errc{} || end != piece.data() + piece.size() || value < 0) {
            error = "order piece " + std::to_string(order.size()) + " (\"" + piece +
                    "\") is no level index";
            return std::nullopt;
        }
        order.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return order;
}

std::string LevelFiles::WriteLevelList(const std::vector<LevelEntry>& levels) {
    // One level per line keeps diffs of the shipped file readable.
    std::string text = "{\"Levels\":[\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        tripletile::LevelModel record;
        record.l = levels[i].layout;
        record.m = levels[i].m;
        text += record.ToJson();
        text += i + 1 < levels.size() ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

std::string LevelFiles::WriteOrder(const std::vector<int>& order) {
    std::string text;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(order[i]);
    }
    text += "\n";
    return text;
}

}  // namespace levels_tool
