// The configuration file reader; see the header.
#include "framework/gameconfig/GameConfigReader.h"

#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"
#include "framework/config/DifficultsConfig.h"
#include "framework/config/TutorialConfig.h"
#include "framework/hints/HintSO.h"
#include "framework/services/resources/ResourcesPrizesConfig.h"

namespace corvane {
namespace {

using engine::JsonField;
using engine::JsonFields;
using nlohmann::json;

// Turns parsed JSON into configuration objects and treats hints, custom configurations and orders
// entry by entry: a fault is logged through Problem under a path such as CustomConfigs[2], and the
// loop goes on. The constructor fills a table of readers keyed by type name, from which
// ReadGameConfig picks one by the entry's Type. ReadLevelsGameConfig runs that shared part first,
// then adds the level list and the orders. File name, resolver and readers must be set before
// reading, since messages, names and lookups use what is set at that moment.
std::shared_ptr<ConfigAsset> ReadTutorial(const json& entry, std::string& error) {
    auto config = std::make_shared<TutorialConfig>();
    bool ok = JsonFields::ReadEach(entry, "Steps", "step", config->Steps, error,
                                   [](const json& s, TutorialStep& step, std::string& e) {
                                       return JsonFields::Read(s, "Image", step.Image, e) &&
                                              JsonFields::Read(s, "Text", step.Text, e);
                                   });
    return ok ? config : nullptr;
}

// When ReadEach reports a failure the whole configuration is given up, along with the difficulties
// already read; the error text then goes back to ReadGameConfig, which logs it.
std::shared_ptr<ConfigAsset> ReadDifficults(const json& entry, std::string& error) {
    auto config = std::make_shared<DifficultsConfig>();
    bool ok =
        JsonFields::ReadEach(entry, "Difficults", "difficulty", config->Difficults, error,
                             [](const json& d, DifficultConfig& difficult, std::string& e) {
                                 // The chain stops at the first field that fails, so the message
                                 // in e belongs to that field.
                                 if (!JsonFields::Read(d, "Number", difficult.Number, e) ||
                                     !JsonFields::Read(d, "Title", difficult.Title, e) ||
                                     !JsonFields::Read(d, "KindsPercent", difficult.KindsPercent, e,
                                                       JsonField::Optional))
                                     return false;
                                 // Both ends are allowed: 10 and 400 pass, 9 and 401 are refused.
                                 // The test does not ask whether the file gave the value, so the
                                 // default in DifficultConfig has to lie in this range too.
                                 if (difficult.KindsPercent < 10 || difficult.KindsPercent > 400) {
                                     e = "\"KindsPercent\" is not within 10 .. 400";
                                     return false;
                                 }
                                 return true;
                             });
    return ok ? config : nullptr;
}

}  // namespace

GameConfigReader::GameConfigReader()
    : _resolver([](const std::string& path) { return TextAsset::FromResource(path); }),
      _hintReader(HintSO::FromJson) {
    // These names are matched against Type in the file, so changing one here makes existing
    // entries an unknown type.
    RegisterCustomConfig("TutorialConfig", ReadTutorial);
    RegisterCustomConfig("DifficultsConfig", ReadDifficults);
    RegisterCustomConfig("ResourcesPrizesConfig", ResourcesPrizesConfig::FromJson);
}

void GameConfigReader::RegisterCustomConfig(std::string type, CustomReader reader) {
    // A second registration under the same name replaces the first, which also lets a caller swap
    // a built-in reader.
    _customReaders[std::move(type)] = std::move(reader);
}

std::optional<json> GameConfigReader::ParseText(std::string_view text, const std::string& name) {
    std::string problem;
    auto root = JsonFields::ParseObject(text, problem);
    // Being static, this cannot use Problem or the stored file name, so the caller passes the name
    // to report.
    if (!root) engine::Log::Error("Configuration \"" + name + "\" is " + problem);
    return root;
}

void GameConfigReader::Problem(const std::string& where, const std::string& what) const {
    engine::Log::Error("Configuration \"" + _fileName + "\": " + where + ": " + what);
}

void GameConfigReader::ReadGameConfig(const json& root, GameConfig& config) const {
    config.Name = _fileName;
    if (auto hints = root.find("Hints"); hints != root.end()) {
        // A Hints value of the wrong shape is logged without returning, so CustomConfigs is still
        // read. A missing key is accepted silently.
        if (!hints->is_array()) {
            Problem("Hints", "not a list");
        } else if (!_hintReader) {
            Problem("Hints", "this build reads no hint definitions");
        } else {
            for (std::size_t i = 0; i < hints->size(); ++i) {
                // Fresh for each entry, so one hint's message cannot turn up in the report of the
                // next.
                std::string error;
                auto hint = _hintReader((*hints)[i], error);
                if (hint) {
                    config.Hints.push_back(std::move(hint));
                } else {
                    // The index is the position in the file, not in config.Hints: if Hints[0] is
                    // refused, Hints[1] may end up first in the list.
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
        if (!JsonFields::Read(entry, "Type", type, error)) {
            Problem(where, error);
            continue;
        }
        auto reader = _customReaders.find(type);
        if (reader == _customReaders.end()) {
            Problem(where, "unknown type \"" + type + "\"");
            continue;
        }
        auto custom = reader->second(entry, error);
        if (!custom) {
            Problem(where + " (" + type + ")", error.empty() ? "unreadable" : error);
            continue;
        }
        // Replaces any name the reader gave. With the default file name a tutorial becomes "game
        // configuration:TutorialConfig"; two entries of one type share the same name.
        custom->Name = _fileName + ":" + type;
        config.CustomConfigs.push_back(std::move(custom));
    }
}

void GameConfigReader::ReadLevelsGameConfig(const json& root, LevelsGameConfig& config) const {
    ReadGameConfig(root, config);
    std::string path;
    std::string error;
    // A failed read is logged and leaves config.LevelsTextAsset as it was; the orders below are
    // read all the same.
    if (JsonFields::Read(root, "LevelsTextAsset", path, error)) {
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
        std::optional<OrderAssetType> parsed;
        if (type != entry.end() && type->is_string()) {
            parsed = OrderAssetTypeFromName(type->get<std::string>());
        } else if (type != entry.end() && type->is_number_integer()) {
            auto n = type->get<std::int64_t>();
            // Only 0 and 1 are cast, so a number such as 2 leaves parsed empty and is refused
            // below. A value written as 1.0 is a floating-point number to the JSON library and is
            // refused as well.
            if (n == 0 || n == 1) parsed = static_cast<OrderAssetType>(n);
        }
        if (!parsed) {
            Problem(where, "\"Type\" is not Levels or Daily");
            continue;
        }
        order.Type = *parsed;
        // An order without a usable text stays in, so that its levels report the fault instead
        // of quietly playing in list order.
        if (JsonFields::Read(entry, "Asset", path, error)) {
            order.Asset = _resolver(path);
        } else {
            Problem(where, error);
        }
        // Orders are appended in file order, and a repeated Type is kept as a further entry.
        config.OrdersAssets.push_back(std::move(order));
    }
}

}  // namespace corvane
