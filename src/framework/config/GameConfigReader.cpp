// The configuration file reader; see the header.
#include "framework/config/GameConfigReader.h"

#include <limits>

#include "engine/log/Log.h"
#include "framework/config/DifficultsConfig.h"
#include "framework/config/TutorialConfig.h"

namespace corvane {
namespace {

using nlohmann::json;

// Writes out only on success. On failure error names the key, and the caller adds where in the
// file it happened. An empty string counts as present.
bool ReadString(const json& object, const char* key, std::string& out, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) {
        error = std::string("\"") + key + "\" is missing";
        return false;
    }
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Keeps to the same contract as ReadString. A value written as 5.0 is a floating-point number to
// the parser and is refused.
bool ReadInt32(const json& object, const char* key, std::int32_t& out, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) {
        error = std::string("\"") + key + "\" is missing";
        return false;
    }
    // The type is tested first, because get would throw on a string. The range is tested in 64
    // bits, so 3000000000 is refused with a message instead of being cut down by the cast below.
    if (!it->is_number_integer() ||
        it->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
        error = std::string("\"") + key + "\" is not a 32-bit integer";
        return false;
    }
    out = static_cast<std::int32_t>(it->get<std::int64_t>());
    return true;
}

// One bad step refuses the whole tutorial, so a partly read one does not reach the configuration.
// An empty list is accepted and gives a tutorial without steps.
std::shared_ptr<ConfigAsset> ReadTutorial(const json& entry, std::string& error) {
    auto config = std::make_shared<TutorialConfig>();
    auto steps = entry.find("Steps");
    if (steps == entry.end() || !steps->is_array()) {
        error = "\"Steps\" is not a list";
        return nullptr;
    }
    for (std::size_t i = 0; i < steps->size(); ++i) {
        const json& s = (*steps)[i];
        TutorialStep step;
        if (!s.is_object() || !ReadString(s, "Image", step.Image, error) ||
            !ReadString(s, "Text", step.Text, error)) {
            // A step that is not an object skips both reads and leaves no message, so one is
            // supplied here. The index then goes in front, counted from 0: a second step without
            // its text reports step 1: "Text" is missing.
            if (!s.is_object()) error = "not an object";
            error = "step " + std::to_string(i) + ": " + error;
            return nullptr;
        }
        config->Steps.push_back(std::move(step));
    }
    return config;
}

// All or nothing, like ReadTutorial. Repeated numbers are accepted here, and
// DifficultsConfig::GetDifficult then returns the first of them.
std::shared_ptr<ConfigAsset> ReadDifficults(const json& entry, std::string& error) {
    auto config = std::make_shared<DifficultsConfig>();
    auto list = entry.find("Difficults");
    if (list == entry.end() || !list->is_array()) {
        error = "\"Difficults\" is not a list";
        return nullptr;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& d = (*list)[i];
        DifficultConfig difficult;
        if (!d.is_object() || !ReadInt32(d, "Number", difficult.Number, error) ||
            !ReadString(d, "Title", difficult.Title, error)) {
            if (!d.is_object()) error = "not an object";
            error = "difficulty " + std::to_string(i) + ": " + error;
            return nullptr;
        }
        // An absent key keeps the struct's default of 100. When present it must be an integer from
        // 10 to 400, both ends included; the read comes first, so the range is tested on the new
        // value.
        if (d.contains("KindsPercent") &&
            (!ReadInt32(d, "KindsPercent", difficult.KindsPercent, error) ||
             difficult.KindsPercent < 10 || difficult.KindsPercent > 400)) {
            // A value such as 5 reads without error and fails only the range, so the message is
            // still empty; a failed read keeps its own message. This relies on the caller passing
            // in an empty error.
            if (error.empty()) error = "\"KindsPercent\" is not within 10 .. 400";
            error = "difficulty " + std::to_string(i) + ": " + error;
            return nullptr;
        }
        config->Difficults.push_back(std::move(difficult));
    }
    return config;
}

}  // namespace

// The default resolver loads texts from the game's resources. The two built-in types go through
// the same registration as any other, and their names are what an entry's "Type" must match
// exactly.
GameConfigReader::GameConfigReader()
    : _resolver([](const std::string& path) { return TextAsset::FromResource(path); }) {
    RegisterCustomConfig("TutorialConfig", ReadTutorial);
    RegisterCustomConfig("DifficultsConfig", ReadDifficults);
}

// Registering a type that already has a reader replaces it, which also applies to the built-in
// ones.
void GameConfigReader::RegisterCustomConfig(std::string type, CustomReader reader) {
    _customReaders[std::move(type)] = std::move(reader);
}

std::optional<json> GameConfigReader::ParseText(std::string_view text, const std::string& name) {
    // The last argument turns parse exceptions off, so malformed text yields a discarded value
    // that has to be tested for before anything else.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        engine::Log::Error("Configuration \"" + name + "\" is not valid JSON");
        return std::nullopt;
    }
    // A list or a bare number is valid JSON too, but the readers look sections up by key and need
    // an object.
    if (!root.is_object()) {
        engine::Log::Error("Configuration \"" + name + "\" is not a JSON object");
        return std::nullopt;
    }
    return root;
}

void GameConfigReader::Problem(const std::string& where, const std::string& what) const {
    engine::Log::Error("Configuration \"" + _fileName + "\": " + where + ": " + what);
}

// Faults are logged and skipped, not fatal: a bad entry costs only itself, and a section of the
// wrong type costs only that section. Absent sections are accepted silently. Entries are appended,
// so whatever the lists already hold stays.
void GameConfigReader::ReadGameConfig(const json& root, GameConfig& config) const {
    config.Name = _fileName;
    if (auto hints = root.find("Hints"); hints != root.end()) {
        if (!hints->is_array()) {
            Problem("Hints", "not a list");
        } else if (!_hintReader) {
            Problem("Hints", "this build reads no hint definitions");
        } else {
            for (std::size_t i = 0; i < hints->size(); ++i) {
                // Fresh for each hint, so a message from an earlier one cannot be reported again.
                // A reader that fails without a message is logged as unreadable.
                std::string error;
                auto hint = _hintReader((*hints)[i], error);
                if (hint) {
                    config.Hints.push_back(std::move(hint));
                } else {
                    Problem("Hints[" + std::to_string(i) + "]",
                            error.empty() ? "unreadable" : error);
                }
            }
        }
    }
    auto customs = root.find("CustomConfigs");
    if (customs == root.end()) return;
    if (!customs->is_array()) {
        Problem("CustomConfigs", "not a list");
        return;
    }
    for (std::size_t i = 0; i < customs->size(); ++i) {
        const json& entry = (*customs)[i];
        const std::string where = "CustomConfigs[" + std::to_string(i) + "]";
        std::string type;
        std::string error;
        // ReadString runs only on an object, so the next line picks the message by testing the
        // entry's kind again.
        if (!entry.is_object() || !ReadString(entry, "Type", type, error)) {
            Problem(where, entry.is_object() ? error : "not an object");
            continue;
        }
        auto reader = _customReaders.find(type);
        if (reader == _customReaders.end()) {
            Problem(where, "unknown type \"" + type + "\"");
            continue;
        }
        // The reader gets the whole entry, "Type" included, and signals failure with null.
        auto custom = reader->second(entry, error);
        if (!custom) {
            Problem(where + " (" + type + ")", error.empty() ? "unreadable" : error);
            continue;
        }
        // Gives log lines both source and type: a file name of game and a tutorial entry make
        // game:TutorialConfig.
        custom->Name = _fileName + ":" + type;
        config.CustomConfigs.push_back(std::move(custom));
    }
}

// Reads the shared sections first, then the level list and its orders. A missing level list is
// logged, but the orders are still read.
void GameConfigReader::ReadLevelsGameConfig(const json& root, LevelsGameConfig& config) const {
    ReadGameConfig(root, config);
    std::string path;
    std::string error;
    if (ReadString(root, "LevelsTextAsset", path, error)) {
        config.LevelsTextAsset = _resolver(path);
    } else {
        Problem("LevelsTextAsset", error);
    }
    auto orders = root.find("OrdersAssets");
    if (orders == root.end()) return;
    if (!orders->is_array()) {
        Problem("OrdersAssets", "not a list");
        return;
    }
    for (std::size_t i = 0; i < orders->size(); ++i) {
        const json& entry = (*orders)[i];
        const std::string where = "OrdersAssets[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Problem(where, "not an object");
            continue;
        }
        OrderAssetConfig order;
        auto type = entry.find("Type");
        // Stays empty when "Type" is missing, is neither text nor an integer, or is a number other
        // than 0 or 1, so one check below covers all these cases.
        std::optional<OrderAssetType> parsed;
        if (type != entry.end() && type->is_string()) {
            parsed = OrderAssetTypeFromName(type->get<std::string>());
        } else if (type != entry.end() && type->is_number_integer()) {
            auto n = type->get<std::int64_t>();
            // Tested before the cast, because casting to an enum does not check the number; 2
            // leaves parsed empty and the entry is skipped.
            if (n == 0 || n == 1) parsed = static_cast<OrderAssetType>(n);
        }
        if (!parsed) {
            Problem(where, "\"Type\" is not Levels or Daily");
            continue;
        }
        order.Type = *parsed;
        // An order without a usable text stays in, so that its levels report the fault instead
        // of quietly playing in list order.
        if (ReadString(entry, "Asset", path, error)) {
            order.Asset = _resolver(path);
        } else {
            Problem(where, error);
        }
        config.OrdersAssets.push_back(std::move(order));
    }
}

}  // namespace corvane
