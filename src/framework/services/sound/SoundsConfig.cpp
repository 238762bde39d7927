// Reading the sound table and its clips.
#include "framework/services/sound/SoundsConfig.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {
namespace {

using engine::JsonField;
using engine::JsonFields;

// A present member must have the right kind; an absent optional one keeps the default.
bool ReadEntry(const nlohmann::json& entry, SoundConfig& out, std::string& error) {
    // Starts from the entry's default, so an absent "Volume" leaves 1. The range is checked on the
    // double, before it is narrowed to float.
    double volume = out.Volume;
    // The chain stops at the first member that fails, so the error describes that one.
    if (!JsonFields::Read(entry, "Id", out.Id, error) ||
        !JsonFields::Read(entry, "Clip", out.ClipPath, error) ||
        !JsonFields::Read(entry, "Loop", out.Loop, error, JsonField::Optional) ||
        !JsonFields::Read(entry, "IsMusic", out.IsMusic, error, JsonField::Optional) ||
        !JsonFields::Read(entry, "Volume", volume, error, JsonField::Optional))
        return false;
    if (out.Id.empty()) {
        error = "\"Id\" is empty";
        return false;
    }
    // NaN would pass both comparisons, hence the isfinite test. The bounds themselves are allowed:
    // 0 and 1 pass, 1.01 is rejected.
    if (!std::isfinite(volume) || volume < 0.0 || volume > 1.0) {
        error = "\"Volume\" is not between 0 and 1";
        return false;
    }
    out.Volume = float(volume);
    return true;
}

}  // namespace

std::shared_ptr<SoundsConfig> SoundsConfig::FromJson(const nlohmann::json& json,
                                                     std::string& error) {
    // Only a missing or unusable list gives null; an empty one gives an empty table, which the
    // sound service then reports when it starts.
    const nlohmann::json* sounds = JsonFields::List(json, "Sounds", error);
    if (!sounds) return nullptr;
    auto config = std::make_shared<SoundsConfig>();
    for (std::size_t i = 0; i < sounds->size(); ++i) {
        SoundConfig item;
        // Kept apart from the caller's error, so one bad entry does not fail the table: three
        // entries with a bad second one give a table of two, in their original order.
        std::string problem;
        if (!ReadEntry((*sounds)[i], item, problem)) {
            engine::Log::Error("Sound table: entry " + std::to_string(i) + " left out: " + problem);
            continue;
        }
        config->Sounds.push_back(std::move(item));
    }
    return config;
}

std::shared_ptr<SoundsConfig> SoundsConfig::FromAssets(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("Sound table: cannot read '" + std::string(path) + "'");
        return nullptr;
    }
    std::string error;
    auto json = JsonFields::ParseObject(*text, error);
    // Parsing and table building write to the same error string, so one log line below covers
    // either failure.
    auto config = json ? FromJson(*json, error) : nullptr;
    if (!config) engine::Log::Error("Sound table '" + std::string(path) + "': " + error);
    return config;
}

}  // namespace corvane
