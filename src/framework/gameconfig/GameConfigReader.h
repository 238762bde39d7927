// Reads the game's configuration file (assets/config/game.json): which level list and order
// texts to use, the hint definitions and the custom configurations. Works on texts, so tools
// and tests need no running engine; a bad entry is reported and left out, never guessed.
//
//   { "LevelsTextAsset": "levels/levels.json",
//     "OrdersAssets": [ { "Type": "Levels", "Asset": "levels/order.txt" } ],
//     "Hints": [ ... ],
//     "CustomConfigs": [ { "Type": "TutorialConfig", "Steps": [ { "Image": "...",
//                                                                "Text": "..." } ] },
//                        { "Type": "DifficultsConfig", "Difficults": [ { "Number": 1,
//                                                                       "Title": "..." } ] } ] }
//
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/config/ConfigAsset.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsGameConfig.h"
#include "framework/config/TextAsset.h"

namespace corvane {

class GameConfigReader {
public:
    // Turns a path written in the file into a text asset.
    using TextResolver = std::function<std::shared_ptr<const TextAsset>(const std::string& path)>;
    // Builds one custom configuration from its entry; null with `error` set when it is bad.
    using CustomReader = std::function<std::shared_ptr<ConfigAsset>(const nlohmann::json& entry,
                                                                    std::string& error)>;
    using HintReader =
        std::function<std::shared_ptr<HintSO>(const nlohmann::json& entry, std::string& error)>;

    // Knows "TutorialConfig" and "DifficultsConfig" and reads hints as HintSO; resolves paths
    // under the assets folder.
    GameConfigReader();

    void SetTextResolver(TextResolver resolver) { _resolver = std::move(resolver); }
    void RegisterCustomConfig(std::string type, CustomReader reader);
    void SetHintReader(HintReader reader) { _hintReader = std::move(reader); }

    // The parsed file; nullopt, with an error line, when it is not a JSON object.
    static std::optional<nlohmann::json> ParseText(std::string_view text, const std::string& name);

    // "Hints" and "CustomConfigs".
    void ReadGameConfig(const nlohmann::json& root, GameConfig& config) const;
    // Those, and "LevelsTextAsset" and "OrdersAssets".
    void ReadLevelsGameConfig(const nlohmann::json& root, LevelsGameConfig& config) const;

    std::shared_ptr<const TextAsset> Resolve(const std::string& path) const {
        return _resolver(path);
    }
    const std::string& FileName() const { return _fileName; }
    void SetFileName(std::string name) { _fileName = std::move(name); }

private:
    void Problem(const std::string& where, const std::string& what) const;

    TextResolver _resolver;
    HintReader _hintReader;
    std::map<std::string, CustomReader, std::less<>> _customReaders;
    std::string _fileName = "game configuration";
};

}  // namespace corvane
