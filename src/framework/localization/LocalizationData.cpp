// See LocalizationData.h.
#include "framework/localization/LocalizationData.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {

namespace {

using engine::JsonFields;

// Loads one language's strings from JSON and answers lookups by key. Init fills Texts from the
// asset through ParseTexts when needed, then builds the key map. Lookups and FillMissing work on
// that map alone, so Init has to come before them, and a change to Texts shows only after another
// Init.
bool ReadText(const nlohmann::json& entry, LocalizationTextData& text, std::string& error) {
    return JsonFields::Read(entry, "Key", text.Key, error) &&
           JsonFields::Read(entry, "Value", text.Value, error);
}

}  // namespace

bool LocalizationData::ParseTexts(std::string_view json, DeviceLanguage expected,
                                  std::vector<LocalizationTextData>& texts, std::string& error) {
    auto doc = JsonFields::ParseObject(json, error);
    if (!doc) return false;
    std::int32_t id = 0;
    if (!JsonFields::Read(*doc, "Id", id, error)) return false;
    // Refuses a table stored under another language's path.
    if (id != static_cast<std::int32_t>(expected)) {
        error = "\"Id\" is not " + std::to_string(static_cast<int>(expected));
        return false;
    }
    // Parsed into a local list, so a failure leaves the caller's texts as they were.
    std::vector<LocalizationTextData> out;
    if (!JsonFields::ReadEach(*doc, "Texts", "text", out, error, ReadText)) return false;
    texts = std::move(out);
    return true;
}

bool LocalizationData::Init() {
    if (Texts.empty() && !TextsAsset.empty()) {
        auto text = engine::Resources::LoadText(TextsAsset);
        // This word stays in the log line when nothing was loaded, because ParseTexts is then not
        // called.
        std::string error = "missing";
        if (!text || !ParseTexts(*text, Id, Texts, error)) {
            engine::Log::Error("LocalizationData: cannot read '" + TextsAsset + "' for " + Name +
                               ": " + error);
            _map.clear();
            _isInit = false;
            return false;
        }
    }
    // Starting over also drops what FillMissing added, so the filling must be repeated after a
    // second Init.
    _map.clear();
    for (const auto& entry : Texts) _map.insert_or_assign(entry.Key, entry.Value);
    _isInit = true;
    return true;
}

std::string LocalizationData::GetLocalizedText(std::string_view id) const {
    // A key with an empty value counts as found here and returns the empty string, although
    // HasText says false for it.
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
        // A text this language has is never replaced, and an empty fallback text is not counted as
        // filling anything.
        if (value.empty() || HasText(key)) continue;
        _map.insert_or_assign(key, value);
        ++filled;
    }
    return filled;
}

}  // namespace corvane
