// Reading the sound table and its clips.
#include "framework/services/sound/SoundsConfig.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {
namespace {

// A present member must have the right kind; an absent one keeps the default.
bool ReadEntry(const nlohmann::json& entry, SoundConfig& out) {
    if (!entry.is_object()) return false;
    auto id = entry.find("Id");
    auto clip = entry.find("Clip");
    if (id == entry.end() || !id->is_string() || clip == entry.end() || !clip->is_string())
        return false;
    out.Id = id->get<std::string>();
    out.ClipPath = clip->get<std::string>();
    if (auto it = entry.find("Loop"); it != entry.end()) {
        if (!it->is_boolean()) return false;
        out.Loop = it->get<bool>();
    }
    if (auto it = entry.find("IsMusic"); it != entry.end()) {
        if (!it->is_boolean()) return false;
        out.IsMusic = it->get<bool>();
    }
    if (auto it = entry.find("Volume"); it != entry.end()) {
        if (!it->is_number()) return false;
        double v = it->get<double>();
        if (!std::isfinite(v) || v < 0.0 || v > 1.0) return false;
        out.Volume = float(v);
    }
    return true;
}

}  // namespace

std::shared_ptr<SoundsConfig> SoundsConfig::FromJson(const nlohmann::json& json,
                                                     std::string& error) {
    auto sounds = json.is_object() ? json.find("Sounds") : json.end();
    if (!json.is_object() || sounds == json.end() || !sounds->is_array()) {
        error = "expected an object with a \"Sounds\" list";
        return nullptr;
    }
    auto config = std::make_shared<SoundsConfig>();
    for (const auto& entry : *sounds) {
        SoundConfig item;
        if (!ReadEntry(entry, item)) {
            engine::Log::Error("Sound table: bad entry left out: " + entry.dump());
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
    auto json = nlohmann::json::parse(*text, nullptr, false);
    std::string error = "not JSON";
    auto config = json.is_discarded() ? nullptr : FromJson(json, error);
    if (!config) {
        engine::Log::Error("Sound table '" + std::string(path) + "': " + error);
        return nullptr;
    }
    return config;
}

}  // namespace corvane
