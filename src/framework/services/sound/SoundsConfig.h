// The sound table, read from JSON: {"Sounds": [{"Id", "Clip", "Loop", "IsMusic", "Volume"}]}.
// A bad entry is left out with a log line. Clips are loaded (through engine::Resources) by the
// sound service when it starts, so building a scene never waits for sounds to be made.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/ConfigAsset.h"
#include "framework/services/sound/SoundConfig.h"

namespace corvane {

class SoundsConfig : public ConfigAsset {
public:
    static constexpr const char* DefaultPath = "config/sounds";

    std::vector<SoundConfig> Sounds;

    // Null with `error` set when the text is not a table at all.
    static std::shared_ptr<SoundsConfig> FromJson(const nlohmann::json& json, std::string& error);
    // The table at `path` under the assets; null (with a log line) when it is missing or
    // unreadable.
    static std::shared_ptr<SoundsConfig> FromAssets(std::string_view path = DefaultPath);
};

}  // namespace corvane
