// See LevelStateCodec.h.
#include "tilegame/save/LevelStateCodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

namespace tripletile {
namespace {

using json = nlohmann::json;
using Place = std::tuple<int, int, int>;

// A level state becomes one JSON object with one-letter keys, its tiles flattened to four numbers
// each by Flat and regrouped by ReadTiles. Decode tests only the form of the text: the version,
// the fields and their types. Check then compares the decoded state with the real level, so a
// decoded state should pass it before a level is built from it. Fingerprint links the two, as its
// result is stored with the state and computed again from the current layout.
json Flat(const std::vector<SavedTile>& tiles) {
    json out = json::array();
    for (const auto& t : tiles) {
        out.push_back(t.x);
        out.push_back(t.y);
        out.push_back(t.layer);
        out.push_back(t.kind);
    }
    return out;
}

// Unsigned numbers are tested on their own, because a very large one would turn negative if read
// as a signed 64-bit value. 2147483648 is refused as one above the int range, and 1.0 is refused
// because it is not an integer in JSON.
bool ReadInt(const json& value, int& out) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadTiles(const json& record, const char* key, std::vector<SavedTile>& out,
               std::string& error) {
    auto it = record.find(key);
    // The list [2,3,0,5] is one tile at column 2, row 3, layer 0 with kind 5; five numbers are
    // refused, and an empty list is valid and gives no tiles.
    if (it == record.end() || !it->is_array() || it->size() % 4 != 0) {
        error = std::string("\"") + key + "\" is not a list of tiles";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); i += 4) {
        SavedTile t;
        if (!ReadInt((*it)[i], t.x) || !ReadInt((*it)[i + 1], t.y) ||
            !ReadInt((*it)[i + 2], t.layer) || !ReadInt((*it)[i + 3], t.kind)) {
            error = std::string("\"") + key + "\" holds a value that is not an integer";
            return false;
        }
        out.push_back(t);
    }
    return true;
}

// A tile covers those on lower layers up to one column and one row away: (3,4) on layer 1 covers
// (4,5) on layer 0 but not (5,4). The differences are taken as long long because decoded
// coordinates may be anywhere in the int range, where an int subtraction could overflow.
bool Covers(const SavedTile& upper, const SavedTile& lower) {
    return upper.layer > lower.layer && std::abs(static_cast<long long>(upper.x) - lower.x) <= 1 &&
           std::abs(static_cast<long long>(upper.y) - lower.y) <= 1;
}

}  // namespace

// This is the 64-bit FNV-1a hash over the four bytes of each value, lowest byte first, so the
// result does not depend on the machine's byte order. The order of the values counts too. A change
// to the calculation would make Check refuse the records already saved.
std::string LevelStateCodec::Fingerprint(const std::vector<int>& layout) {
    std::uint64_t hash = 14695981039346656037ull;
    for (int value : layout) {
        auto v = static_cast<std::uint32_t>(value);
        for (int b = 0; b < 4; ++b) {
            hash ^= (v >> (8 * b)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    char text[24];
    // Zero padding gives 16 hex digits at all times, which fit the buffer with their terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string LevelStateCodec::Encode(const LevelState& state) {
    json record = {{"v", state.version}, {"n", state.level},       {"f", state.layout},
                   {"k", state.kinds},   {"b", Flat(state.board)}, {"t", Flat(state.tray)}};
    return record.dump();
}

std::optional<LevelState> LevelStateCodec::Decode(std::string_view text, std::string& error) {
    // With exceptions turned off, broken text gives a discarded value, which is handled as an
    // ordinary refusal.
    json record = json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        error = "not a saved level";
        return std::nullopt;
    }
    LevelState state;
    auto version = record.find("v");
    auto level = record.find("n");
    auto layout = record.find("f");
    if (version == record.end() || !ReadInt(*version, state.version)) {
        error = "no format version";
        return std::nullopt;
    }
    // The version is settled before the other fields are read, so a record in another format is
    // reported as such and not as one with missing fields.
    if (state.version != LevelState::FormatVersion) {
        error = "format version " + std::to_string(state.version);
        return std::nullopt;
    }
    if (level == record.end() || !ReadInt(*level, state.level) || layout == record.end() ||
        !layout->is_string()) {
        error = "no level identity";
        return std::nullopt;
    }
    state.layout = layout->get<std::string>();
    auto kinds = record.find("k");
    if (kinds == record.end() || !ReadInt(*kinds, state.kinds)) {
        error = "no kind count";
        return std::nullopt;
    }
    if (!ReadTiles(record, "b", state.board, error) || !ReadTiles(record, "t", state.tray, error))
        return std::nullopt;
    return state;
}

std::optional<std::string> LevelStateCodec::Check(const LevelState& state, int level,
                                                  const std::vector<int>& layout,
                                                  int trayCapacity) {
    if (state.version != LevelState::FormatVersion)
        return "format version " + std::to_string(state.version);
    if (state.level != level)
        return "saved for level " + std::to_string(state.level) + ", not " + std::to_string(level);
    // The layout is one count followed by three numbers per tile. The empty test comes first
    // because size() - 1 is unsigned and would wrap around.
    if (layout.empty() || (layout.size() - 1) % 3 != 0 || layout[0] <= 0)
        return std::string("the level's layout is unusable");
    if (state.layout != Fingerprint(layout)) return std::string("the level's layout has changed");
    if (state.kinds <= 0 || state.kinds > MaxKinds) return std::string("an unusable kind count");
    if (state.board.empty()) return std::string("no tile left on the board");
    const std::size_t tiles = (layout.size() - 1) / 3;
    const std::size_t kept = state.board.size() + state.tray.size();
    // Tiles leave play in threes. Of 30 tiles, 20 on the board and 4 in the tray leave 6 gone,
    // which fits; 5 gone would not. Testing kept > tiles first keeps the unsigned subtraction from
    // wrapping.
    if (kept > tiles || (tiles - kept) % 3 != 0)
        return std::string("the tile count does not fit the layout");
    if (static_cast<int>(state.tray.size()) >= trayCapacity) return std::string("the tray is full");

    std::map<Place, int> places;
    // Each place is counted and each saved tile uses one up, so a second tile on the same place
    // finds 0 and is refused.
    for (std::size_t i = 1; i + 2 < layout.size(); i += 3)
        ++places[{layout[i], layout[i + 1], layout[i + 2]}];
    std::map<int, int> kinds, trayKinds;
    for (const auto* list : {&state.board, &state.tray}) {
        for (const auto& t : *list) {
            auto it = places.find({t.x, t.y, t.layer});
            if (it == places.end() || it->second == 0)
                return std::string("a tile lies off the layout's places");
            --it->second;
            if (t.kind < 0 || t.kind >= state.kinds)
                return std::string("a tile has an unknown kind");
            ++kinds[t.kind];
        }
    }
    for (const auto& t : state.tray) {
        if (++trayKinds[t.kind] >= 3) return std::string("the tray holds a whole triple");
    }
    // Board and tray are counted together: two tiles of a kind in the tray need a third, or a
    // fourth more than that by threes, still on the board.
    for (const auto& [kind, count] : kinds) {
        if (count % 3 != 0) return std::string("the kinds are not whole triples");
    }
    // Taken in this order, each tray tile must have been free: nothing still on the board and
    // nothing taken after it lay over it.
    for (std::size_t i = 0; i < state.tray.size(); ++i) {
        for (const auto& t : state.board) {
            if (Covers(t, state.tray[i]))
                return std::string("a tray tile could not have been taken");
        }
        // Only later tray tiles are compared, since earlier ones were already off the board. Of
        // two tiles on one column and row, the upper taken first passes and the lower taken first
        // is refused.
        for (std::size_t j = i + 1; j < state.tray.size(); ++j) {
            if (Covers(state.tray[j], state.tray[i]))
                return std::string("a tray tile could not have been taken");
        }
    }
    return std::nullopt;
}

}  // namespace tripletile
