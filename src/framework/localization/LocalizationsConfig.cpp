// See LocalizationsConfig.h.
#include "framework/localization/LocalizationsConfig.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {
namespace {

using engine::JsonField;
using engine::JsonFields;

// Reads the language list from JSON, writes it back, and supplies a minimal list when the shipped
// one cannot be used. FromJson goes through ReadLanguage for each entry and gives null on the
// first field that fails, with the reason in error. FromAssets wraps it and gives a config in
// every case. ToJson writes the same field names that FromJson reads, so a change to one needs the
// same change in the other.
bool ReadLanguageNumber(const nlohmann::json& object, const char* key, DeviceLanguage& out,
                        std::string& error, JsonField field) {
    // Starting from the present value of out means a field that Read leaves alone keeps its
    // default, such as English for DefaultLanguageId.
    std::int32_t n = static_cast<std::int32_t>(out);
    if (!JsonFields::Read(object, key, n, error, field)) return false;
    // The range is checked before the cast, so out receives only numbers from 0 to Unknown, both
    // included, and stays untouched on failure.
    if (n < 0 || n > static_cast<std::int32_t>(DeviceLanguage::Unknown)) {
        error = "\"" + std::string(key) + "\" is not a language number";
        return false;
    }
    out = static_cast<DeviceLanguage>(n);
    return true;
}

bool ReadLanguage(const nlohmann::json& entry, LocalizationData& data, std::string& error) {
    // The chain stops at the first failure, so error describes that field. Only Id is required.
    if (!ReadLanguageNumber(entry, "Id", data.Id, error, JsonField::Required) ||
        !JsonFields::Read(entry, "Name", data.Name, error, JsonField::Optional) ||
        !JsonFields::Read(entry, "LocalizedTitle", data.LocalizedTitle, error,
                          JsonField::Optional) ||
        !JsonFields::Read(entry, "IsAvailable", data.IsAvailable, error, JsonField::Optional) ||
        !JsonFields::Read(entry, "TextsAsset", data.TextsAsset, error, JsonField::Optional))
        return false;
    // An entry without a name is listed under its enum name, so log lines are not left blank.
    if (data.Name.empty()) data.Name = std::string(ToString(data.Id));
    return true;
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
    auto doc = JsonFields::ParseObject(json, error);
    if (!doc) return nullptr;
    auto config = std::make_shared<LocalizationsConfig>();
    if (!ReadLanguageNumber(*doc, "DefaultLanguageId", config->DefaultLanguageId, error,
                            JsonField::Optional) ||
        !JsonFields::ReadEach(*doc, "Languages", "language", config->Languages, error,
                              ReadLanguage))
        return nullptr;
    return config;
}

std::shared_ptr<LocalizationsConfig> LocalizationsConfig::FromAssets(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    // This message holds when there is no text at all; when the text is there but unusable,
    // FromJson replaces it with its own reason.
    std::string error = "missing; build the language assets (tripletile-loc)";
    auto config = text ? FromJson(*text, error) : nullptr;
    if (config) return config;
    // Without the list the game still has its default language, when that table is there.
    engine::Log::Error("LocalizationsConfig: '" + std::string(path) + "': " + error +
                       "; using English alone");
    // The new config's DefaultLanguageId is English, which matches the single entry added below.
    config = std::make_shared<LocalizationsConfig>();
    LocalizationData english;
    english.Id = DeviceLanguage::English;
    english.Name = english.LocalizedTitle = "English";
    english.TextsAsset = "localization/en";
    config->Add(std::move(english));
    return config;
}

std::string LocalizationsConfig::ToJson() const {
    // The ordered variant keeps the fields in the order written here, where plain nlohmann::json
    // would sort them by name.
    nlohmann::ordered_json doc;
    doc["DefaultLanguageId"] = static_cast<int>(DefaultLanguageId);
    auto& list = doc["Languages"] = nlohmann::ordered_json::array();
    for (const auto& data : Languages) {
        // Every inner pair starts with a string, so nlohmann builds an object from the braces, not
        // an array of arrays.
        list.push_back({{"Name", data.Name},
                        {"Id", static_cast<int>(data.Id)},
                        {"LocalizedTitle", data.LocalizedTitle},
                        {"IsAvailable", data.IsAvailable},
                        {"TextsAsset", data.TextsAsset}});
    }
    // dump throws when a string is not valid UTF-8, so names and titles must be in that encoding.
    return doc.dump(1) + "\n";
}

}  // namespace corvane
