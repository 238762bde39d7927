// See LocalizationsConfig.h.
#include "framework/localization/LocalizationsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {
namespace {

std::optional<DeviceLanguage> LanguageNumber(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    int n = value.get<int>();
    if (n < 0 || n > static_cast<int>(DeviceLanguage::Unknown)) return std::nullopt;
    return static_cast<DeviceLanguage>(n);
}

}  // namespace

void LocalizationsConfig::Print() const {
    std::string text = "LocalizationsConfig: " + std::to_string(Languages.size()) + " languages";
    for (const auto& data : Languages) {
        text += "\n" + std::string(ToString(data.Id)) + "    " + data.Name +
                (data.IsAvailable ? "" : " (not available)");
    }
    engine::Log::Info(text);
}

std::shared_ptr<LocalizationsConfig> LocalizationsConfig::FromJson(std::string_view json,
                                                                   std::string& error) {
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object (damaged or truncated)";
        return nullptr;
    }
    auto config = std::make_shared<LocalizationsConfig>();
    if (auto it = doc.find("DefaultLanguageId"); it != doc.end()) {
        auto language = LanguageNumber(*it);
        if (!language) {
            error = "bad DefaultLanguageId " + it->dump();
            return nullptr;
        }
        config->DefaultLanguageId = *language;
    }
    auto list = doc.find("Languages");
    if (list == doc.end() || !list->is_array()) {
        error = "\"Languages\" is not a list";
        return nullptr;
    }
    for (const auto& entry : *list) {
        LocalizationData data;
        auto id = entry.is_object() ? entry.find("Id") : entry.end();
        auto language = id != entry.end() ? LanguageNumber(*id) : std::nullopt;
        auto text = [&](const char* key, std::string& out) {
            auto it = entry.find(key);
            if (it == entry.end()) return true;
            if (!it->is_string()) return false;
            out = it->get<std::string>();
            return true;
        };
        auto available = entry.is_object() ? entry.find("IsAvailable") : entry.end();
        if (!language || !text("Name", data.Name) || !text("LocalizedTitle", data.LocalizedTitle) ||
            !text("TextsAsset", data.TextsAsset) ||
            (available != entry.end() && !available->is_boolean())) {
            error = "bad language entry " + entry.dump();
            return nullptr;
        }
        data.Id = *language;
        if (data.Name.empty()) data.Name = std::string(ToString(data.Id));
        if (available != entry.end()) data.IsAvailable = available->get<bool>();
        config->Languages.push_back(std::move(data));
    }
    return config;
}

std::shared_ptr<LocalizationsConfig> LocalizationsConfig::FromAssets(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    std::string error = "missing; build the language assets (tripletile-loc)";
    auto config = text ? FromJson(*text, error) : nullptr;
    if (config) return config;
    // Without the list the game still has its default language, when that table is there.
    engine::Log::Error("LocalizationsConfig: '" + std::string(path) + "': " + error +
                       "; using English alone");
    config = std::make_shared<LocalizationsConfig>();
    LocalizationData english;
    english.Id = DeviceLanguage::English;
    english.Name = english.LocalizedTitle = "English";
    english.TextsAsset = "localization/en";
    config->Add(std::move(english));
    return config;
}

std::string LocalizationsConfig::ToJson() const {
    nlohmann::ordered_json doc;
    doc["DefaultLanguageId"] = static_cast<int>(DefaultLanguageId);
    auto& list = doc["Languages"] = nlohmann::ordered_json::array();
    for (const auto& data : Languages) {
        list.push_back({{"Name", data.Name},
                        {"Id", static_cast<int>(data.Id)},
                        {"LocalizedTitle", data.LocalizedTitle},
                        {"IsAvailable", data.IsAvailable},
                        {"TextsAsset", data.TextsAsset}});
    }
    return doc.dump(1) + "\n";
}

}  // namespace corvane
