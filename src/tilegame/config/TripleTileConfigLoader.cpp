// The tile game's configuration file; see the header.
#include "tilegame/config/TripleTileConfigLoader.h"

#include <utility>

#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"
#include "framework/config/TextAsset.h"

namespace tripletile {
namespace {

// A tray of fewer than three slots can never hold a triple: every level would be lost.
constexpr int kMinTrayCapacity = 3;
constexpr int kMaxTrayCapacity = 1000;

// Only logs; the callers carry on with the value they have or skip the entry.
void Problem(const std::string& name, const std::string& what) {
    engine::Log::Error("Configuration \"" + name + "\": " + what);
}

}  // namespace

// Starts from a config with default values and overwrites what the text supplies correctly, so one
// bad field does not cost the others. Text that cannot be parsed yields the defaults with just the
// name set; the result is not null in either case.
std::shared_ptr<TripleTileGameConfig> TripleTileConfigLoader::FromText(
    std::string_view text, const std::string& name, corvane::GameConfigReader reader) {
    auto config = std::make_shared<TripleTileGameConfig>();
    config->Name = name;
    auto root = corvane::GameConfigReader::ParseText(text, name);
    if (!root) return config;
    reader.SetFileName(name);
    reader.ReadLevelsGameConfig(*root, *config);

    if (auto it = root->find("MaxCountSelectedCells"); it != root->end()) {
        std::int32_t capacity = 0;
        // The value is read into a local first, so a wrong type or a number out of range leaves
        // the default in place: 3 and 1000 are accepted, 2 and 1001 are reported.
        if (engine::JsonFields::AsInt32(*it, capacity) && capacity >= kMinTrayCapacity &&
            capacity <= kMaxTrayCapacity) {
            config->MaxCountSelectedCells = capacity;
        } else {
            Problem(name, "MaxCountSelectedCells must be a whole number from " +
                              std::to_string(kMinTrayCapacity) + " to " +
                              std::to_string(kMaxTrayCapacity) + "; keeping " +
                              std::to_string(config->MaxCountSelectedCells));
        }
    }
    if (auto it = root->find("Sprites"); it != root->end()) {
        if (!it->is_array()) {
            Problem(name, "Sprites: not a list");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                std::string sprite;
                // A bad entry is reported by its index in the file and left out, so later ones
                // move up: ["a", 5, "b"] reports Sprites[1] and gives "a", "b". As the position in
                // the list shifts, code that relies on it sees "b" at 1.
                if (engine::JsonFields::AsString((*it)[i], sprite)) {
                    config->Sprites.push_back(std::move(sprite));
                } else {
                    Problem(name, "Sprites[" + std::to_string(i) + "]: not a string");
                }
            }
        }
    }
    return config;
}

std::shared_ptr<TripleTileGameConfig> TripleTileConfigLoader::FromAssets(
    std::string path, corvane::GameConfigReader reader) {
    auto file = corvane::TextAsset::FromResource(path);
    auto text = file->Text();
    // Without text the caller still gets a config, holding the defaults and the path as its name,
    // so it need not test for null.
    if (!text) {
        auto config = std::make_shared<TripleTileGameConfig>();
        config->Name = path;
        return config;
    }
    return FromText(*text, path, std::move(reader));
}

}  // namespace tripletile
