// A level layout and the dealing of tile kinds.
#include "tilegame/logic/LevelModel.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/extensions/ListExtensions.h"

namespace tripletile {
namespace {

// Turns a level record into board tiles with kinds dealt in threes. FromJson parses text and hands
// it to FromRecord, which copies the fields only after CheckRecord has passed them; from_json
// makes the same check but throws instead of logging. Reading fills only l and m. Init then walks
// l, builds one cell per three numbers and gives each a kind from DealtKinds or GenerateTypes.
// SetData goes the other way, from cells back to l.
const char* const kRefused = "TripleTile levelModel: ERROR bad level record: ";

bool IsInt32(const nlohmann::json& value) {
    std::int32_t unused = 0;
    return engine::JsonFields::AsInt32(value, unused);
}

// Fills level from a record already checked by CheckRecord.
void ReadChecked(const nlohmann::json& j, LevelModel& level) {
    level.l.clear();
    for (const auto& v : j.at("l")) level.l.push_back(v.get<int>());
    // A record without "m" reads as 0, so only "l" is required.
    level.m = j.contains("m") ? j.at("m").get<int>() : 0;
}

}  // namespace

std::optional<std::string> LevelModel::CheckLayout(const std::vector<int>& layout) {
    if (layout.empty()) return std::string("\"l\" is empty");
    if ((layout.size() - 1) % 3 != 0) {
        return "\"l\" holds " + std::to_string(layout.size()) + " entries, not 1 + 3n";
    }
    return std::nullopt;
}

// Judges the shape only: a kind count of 0 or a negative column passes. Each entry is tested here
// because ReadChecked converts them without a test of its own.
std::optional<std::string> LevelModel::CheckRecord(const nlohmann::json& record) {
    if (!record.is_object()) return std::string("not an object");
    auto it = record.find("l");
    if (it == record.end() || !it->is_array()) return std::string("\"l\" is missing or no list");
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!IsInt32((*it)[i])) {
            return "\"l\" entry " + std::to_string(i) + " is not a 32-bit integer";
        }
    }
    if (it->empty()) return std::string("\"l\" is empty");
    if ((it->size() - 1) % 3 != 0) {
        return "\"l\" holds " + std::to_string(it->size()) + " entries, not 1 + 3n";
    }
    auto mt = record.find("m");
    if (mt != record.end() && !IsInt32(*mt)) return std::string("\"m\" is not a 32-bit integer");
    return std::nullopt;
}

std::optional<LevelModel> LevelModel::FromRecord(const nlohmann::json& record) {
    if (auto error = CheckRecord(record)) {
        engine::Log::Error(kRefused + *error);
        return std::nullopt;
    }
    LevelModel level;
    ReadChecked(record, level);
    return level;
}

std::optional<LevelModel> LevelModel::FromJson(std::string_view text) {
    // With exceptions turned off, bad text comes back as a discarded value instead of a throw.
    auto record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded()) {
        engine::Log::Error(std::string(kRefused) + "not JSON");
        return std::nullopt;
    }
    return FromRecord(record);
}

std::string LevelModel::ToJson() const {
    return nlohmann::json(*this).dump();
}

void to_json(nlohmann::json& j, const LevelModel& level) {
    j = nlohmann::json{{"l", level.l}, {"m", level.m}};
}

void from_json(const nlohmann::json& j, LevelModel& level) {
    if (auto error = LevelModel::CheckRecord(j)) {
        throw nlohmann::json::other_error::create(501, kRefused + *error, &j);
    }
    ReadChecked(j, level);
}

void LevelModel::Init() {
    Cells.clear();
    if (auto error = CheckLayout(l)) {
        engine::Log::Error(std::string(kRefused) + *error);
        if (l.empty()) {
            CountTiles = 0;
            return;
        }
    }
    CountTiles = l[0];
    const int count = static_cast<int>((l.size() - 1) / 3);
    // A saved deal counts only with exactly one kind per tile; for any other size the kinds are
    // drawn afresh.
    const bool dealt = static_cast<int>(DealtKinds.size()) == count;
    std::vector<int> kinds = dealt ? std::vector<int>{} : GenerateTypes(count, l[0]);
    Cells.reserve(count);
    // Stops before an incomplete group: with 6 entries, i = 1 builds a tile and i = 4 ends the
    // loop, as 6 < 6 is false.
    for (std::size_t i = 1; i + 2 < l.size(); i += 3) {
        auto cell = std::make_shared<CellGameModel>(CellIndex{l[i], l[i + 1]}, l[i + 2]);
        if (dealt) {
            // The new cell is not in Cells yet, so the size is this tile's place in layout order.
            cell->Type = DealtKinds[Cells.size()];
        } else {
            // Each entry leaves the pool once drawn, so when the tile count divides by three the
            // whole pool lands on the board.
            int r = engine::Random::Range(0, static_cast<int>(kinds.size()));
            cell->Type = kinds[r];
            kinds.erase(kinds.begin() + r);
        }
        Cells.push_back(std::move(cell));
    }
}

// Adds kinds three entries at a time, unused ones first: 9 tiles with 2 kinds get three 0s, three
// 1s and a random repeat of either, then the shuffle.
std::vector<int> LevelModel::GenerateTypes(int count, int countTypes) {
    std::vector<int> result;
    result.reserve(count + 2);
    // The unused kinds are always 0, 1, 2, ... in order, so a counter stands for the list
    // (and a huge kind count costs nothing).
    int nextFresh = 0;
    for (int step = 0; step < count; step += 3) {
        // Drawn on every pass, also when a fresh kind replaces it: keeps the sequence of draws.
        int a = engine::Random::Range(0, countTypes);
        if (nextFresh < countTypes) a = nextFresh++;
        result.insert(result.end(), 3, a);
        if (static_cast<int>(result.size()) == count) break;
        // A count of 4 ends with 6 entries. They are logged but not trimmed, so Init leaves two
        // undealt and a kind may fall short of three.
        if (static_cast<int>(result.size()) > count) {
            engine::Log::Error("TripleTile levelModel: ERROR GenerateTypes count > tiles count");
        }
    }
    corvane::ListExtensions::Shuffle(result);
    return result;
}

// Rewrites the record only: Cells and CountTiles keep their values until Init runs. Null cells are
// skipped, so l can describe fewer tiles than were passed.
void LevelModel::SetData(int t, const std::vector<CellPtr>& cells, int /*m1*/, int /*m2*/,
                         int /*j1*/, int /*j2*/) {
    l.assign(1, t);
    l.reserve(1 + 3 * cells.size());
    for (const auto& cell : cells) {
        if (!cell) continue;
        l.push_back(cell->Index.x);
        l.push_back(cell->Index.y);
        l.push_back(cell->Layer);
    }
}

}  // namespace tripletile
