// Fuzzes the readers of the level list and the level order text, and the layout rules the game
// applies at load. The input is the list, a NUL byte, then the order (without a NUL both read
// the whole input). An accepted list must write back to a text that reads as the same records;
// the level tool must fail every layout the game refuses; a layout the game accepts must build
// its tiles; the game's lookup must give a layout only from a readable list.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "framework/config/LevelsGameConfig.h"
#include "framework/config/LevelsModel.h"
#include "framework/config/OrderAssetConfig.h"
#include "framework/config/TextAsset.h"
#include "tilegame/config/LevelModelJson.h"
#include "tilegame/levelgen/LevelAudit.h"
#include "tilegame/logic/LayoutRules.h"
#include "tilegame/logic/LevelModel.h"

namespace {

using tripletile::LevelModel;
using Levels = corvane::LevelsModel<LevelModel>;
constexpr int Pictures = 28;

void CheckList(const Levels& list) {
    std::string written = "{\"Levels\":[";
    for (std::size_t i = 0; i < list.Levels.size(); ++i) {
        if (i > 0) written += ",";
        written += corvane::LevelRecordJson<LevelModel>::Write(list.Levels[i]);
    }
    written += "]}";
    std::string error;
    auto again = Levels::Parse(written, error);
    if (!again || again->Levels.size() != list.Levels.size()) std::abort();
    for (std::size_t i = 0; i < list.Levels.size(); ++i) {
        const LevelModel& level = list.Levels[i];
        if (again->Levels[i].l != level.l || again->Levels[i].m != level.m) std::abort();
        auto refusal = tripletile::LayoutRules::Refusal(level.l, Pictures);
        if (refusal && tripletile::LevelAudit::Check(level.l, Pictures).Ok()) std::abort();
        if (refusal) continue;
        LevelModel copy = level;
        copy.Init();
        if (copy.Cells.size() != (level.l.size() - 1) / 3) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view listText = input.substr(0, split);
    const std::string_view orderText =
        split == std::string_view::npos ? input : input.substr(split + 1);

    std::string error;
    auto list = Levels::Parse(listText, error);
    if (list) CheckList(*list);

    auto order = corvane::OrderAssetConfig::ParseOrderText(orderText, error);
    if (order) {
        for (std::int32_t index : *order) {
            if (index < 0) std::abort();
        }
    }

    corvane::LevelsGameConfig config;
    config.LevelsTextAsset = corvane::TextAsset::FromText("levels", std::string(listText));
    corvane::OrderAssetConfig levelOrder;
    levelOrder.Type = corvane::OrderAssetType::Levels;
    levelOrder.Asset = corvane::TextAsset::FromText("order", std::string(orderText));
    config.OrdersAssets.push_back(levelOrder);
    for (std::int32_t number : {1, 2, 7, 1000}) {
        auto level = config.GetLevelModel<LevelModel>(number, corvane::OrderAssetType::Levels);
        if (level && (!list || !order)) std::abort();
    }
    return 0;
}
