// Loading through the level configuration; writing one record per line.
#include "LevelFiles.h"

#include <filesystem>
#include <memory>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "framework/config/LevelsModel.h"
#include "framework/config/TextAsset.h"
#include "framework/gameconfig/GameConfigReader.h"
#include "tilegame/config/BuiltInPictures.h"
#include "tilegame/config/LevelModelJson.h"
#include "tilegame/config/TripleTileConfigLoader.h"
#include "tilegame/logic/LevelModel.h"

namespace levels_tool {
namespace {

// Turns the game's configuration into plain level data for the tool, and level data back into
// text. Load reads the configuration first, then swaps in the caller's own list or order, and only
// then parses the levels and resolves the order positions, so a replacement takes the same path as
// a configured text. A failure comes back as an empty result with its reason in the error string,
// drawn from the captured log where a step gives none itself. The two writers only build strings;
// saving them is left to the caller.
std::shared_ptr<const corvane::TextAsset> FileText(const std::string& path, std::string& error) {
    auto text = engine::FileIO::Read(path);
    if (!text) {
        error = "cannot read " + path;
        return nullptr;
    }
    return corvane::TextAsset::FromText(path, std::move(*text));
}

}  // namespace

std::optional<LoadedLevels> LevelFiles::Load(const std::string& configFile,
                                             const std::string& levelsFile,
                                             const std::string& orderFile, std::string& error) {
    LoadedLevels loaded;
    auto configText = engine::FileIO::Read(configFile);
    if (!configText) {
        error = "cannot read " + configFile;
        return std::nullopt;
    }
    // Problems in the configuration file go to the log; show them.
    engine::LogCapture log;
    corvane::GameConfigReader reader;
    // The file names its texts relative to the assets folder it lives in (assets/config/).
    const std::filesystem::path assets =
        std::filesystem::path(configFile).parent_path().parent_path();
    reader.SetTextResolver(
        [assets](const std::string& path) -> std::shared_ptr<const corvane::TextAsset> {
            // The resolver can answer only with a text or null, so the reason for a failed read is
            // dropped here.
            std::string ignored;
            return FileText((assets / path).string(), ignored);
        });
    const auto shared =
        tripletile::TripleTileConfigLoader::FromText(*configText, configFile, reader);
    // A reference into the object that shared owns: the replacements made below change the same
    // configuration that the later lookups ask.
    tripletile::TripleTileGameConfig& config = *shared;
    loaded.trayCapacity = config.MaxCountSelectedCells;
    // Without pictures in the configuration the game shows its built-in set.
    loaded.spriteCount = static_cast<int>(
        config.Sprites.empty() ? tripletile::BuiltInPictures().size() : config.Sprites.size());
    if (!levelsFile.empty()) {
        config.LevelsTextAsset = FileText(levelsFile, error);
        if (!config.LevelsTextAsset) return std::nullopt;
    }
    if (!orderFile.empty()) {
        auto order = FileText(orderFile, error);
        if (!order) return std::nullopt;
        // The configured orders go first, so that the replacement is the sole entry and the lookup
        // by type cannot find another.
        config.OrdersAssets.clear();
        config.OrdersAssets.push_back({});
        config.OrdersAssets.back().Type = corvane::OrderAssetType::Levels;
        config.OrdersAssets.back().Asset = std::move(order);
    }
    // Picks the earliest error captured since the log capture began, since later ones may only
    // follow from it; the fallback serves when nothing was logged as an error.
    const auto firstError = [&log](const std::string& fallback) {
        for (const engine::LogEntry& e : log.Entries()) {
            if (e.level == engine::LogLevel::Error) return e.text;
        }
        return fallback;
    };

    // A missing asset and an asset without text both end as an empty value, so one test covers the
    // two.
    const auto text = config.LevelsTextAsset ? config.LevelsTextAsset->Text() : std::nullopt;
    if (!text) {
        error = firstError("no level list");
        return std::nullopt;
    }
    auto model = corvane::LevelsModel<tripletile::LevelModel>::Parse(*text, error);
    if (!model) {
        error = config.LevelsTextAsset->Name() + ": " + error;
        return std::nullopt;
    }
    loaded.levels = std::move(model->Levels);

    // Every order position, mapped by the game's own lookup.
    const corvane::OrderAssetConfig* order = config.GetOrderAsset(corvane::OrderAssetType::Levels);
    // With no order configured the levels play in list order: three levels give 0, 1, 2.
    if (order == nullptr) {
        for (std::size_t i = 0; i < loaded.levels.size(); ++i) {
            loaded.order.push_back(static_cast<std::int32_t>(i));
        }
        return loaded;
    }
    // Position 0 is tried before the loop, which dereferences its lookups: an order that gives no
    // index here ends the load with the logged reason.
    if (!config.GetLevelIndex(0, corvane::OrderAssetType::Levels)) {
        error = firstError("the level order cannot be read");
        return std::nullopt;
    }
    for (std::size_t p = 0; p < order->OrderList().size(); ++p) {
        loaded.order.push_back(
            *config.GetLevelIndex(static_cast<std::int32_t>(p), corvane::OrderAssetType::Levels));
    }
    return loaded;
}

std::string LevelFiles::WriteLevelList(const std::vector<std::vector<int>>& layouts) {
    // One level per line keeps diffs of the shipped file readable.
    std::string text = "{\"Levels\":[\n";
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        tripletile::LevelModel record;
        record.l = layouts[i];
        text += corvane::LevelRecordJson<tripletile::LevelModel>::Write(record);
        // JSON allows no comma after the last element, so of two layouts the first ends in a comma
        // and a newline, the second in a newline alone.
        text += i + 1 < layouts.size() ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

// The order {2, 0, 1} becomes "2,0,1" and a newline; an empty order becomes just the newline.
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
