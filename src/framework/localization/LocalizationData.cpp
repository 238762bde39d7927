// See LocalizationData.h.
#include "framework/localization/LocalizationData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {

bool LocalizationData::ParseTexts(std::string_view json, DeviceLanguage expected,
                                  std::vector<LocalizationTextData>& texts, std::string& error) {
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object (damaged or truncated)";
        return false;
    }
    auto id = doc.find("Id");
    if (id == doc.end() || !id->is_number_integer() ||
        id->get<int>() != static_cast<int>(expected)) {
        error = "\"Id\" is not " + std::to_string(static_cast<int>(expected));
        return false;
    }
    auto list = doc.find("Texts");
    if (list == doc.end() || !list->is_array()) {
        error = "\"Texts\" is not a list";
        return false;
    }
    std::vector<LocalizationTextData> out;
    out.reserve(list->size());
    for (const auto& entry : *list) {
        auto key = entry.is_object() ? entry.find("Key") : entry.end();
        auto value = entry.is_object() ? entry.find("Value") : entry.end();
        if (key == entry.end() || value == entry.end() || !key->is_string() ||
            !value->is_string()) {
            error = "bad entry " + entry.dump();
            return false;
        }
        out.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    texts = std::move(out);
    return true;
}

bool LocalizationData::Init() {
    if (Texts.empty() && !TextsAsset.empty()) {
        auto text = engine::Resources::LoadText(TextsAsset);
        std::string error = "missing";
        if (!text || !ParseTexts(*text, Id, Texts, error)) {
            engine::Log::Error("LocalizationData: cannot read '" + TextsAsset + "' for " + Name +
                               ": " + error);
            _map.clear();
            _isInit = false;
            return false;
        }
    }
    _map.clear();
    for (const auto& entry : Texts) _map.insert_or_assign(entry.Key, entry.Value);
    _isInit = true;
    return true;
}

std::string LocalizationData::GetLocalizedText(std::string_view id) const {
    if (auto it = _map.find(id); it != _map.end()) return it->second;
    engine::Log::Error("Not find localized for '" + std::string(ToString(Id)) + " = " +
                       std::string(id) + "'");
    return std::string(id);
}

bool LocalizationData::HasText(std::string_view id) const {
    auto it = _map.find(id);
    return it != _map.end() && !it->second.empty();
}

int LocalizationData::FillMissing(const LocalizationData& fallback) {
    int filled = 0;
    for (const auto& [key, value] : fallback._map) {
        if (value.empty() || HasText(key)) continue;
        _map.insert_or_assign(key, value);
        ++filled;
    }
    return filled;
}

}  // namespace corvane
