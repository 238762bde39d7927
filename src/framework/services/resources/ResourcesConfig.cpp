/*
 * Builds the resources configuration from JSON with one reader for both lists. ReadIdAndSprite
 * handles the fields common to both, and a generic lambda adds the default value. Either list may
 * be absent, but a malformed one rejects the whole configuration.
 */
#include "framework/services/resources/ResourcesConfig.h"

#include "engine/json/JsonFields.h"

namespace corvane {
namespace {

using engine::JsonField;
using engine::JsonFields;

// "Id" (required, not empty) and "Sprite" (optional) of either kind of entry.
template <typename Item>
bool ReadIdAndSprite(const nlohmann::json& entry, Item& item, std::string& error) {
    if (!JsonFields::Read(entry, "Id", item.Id, error)) return false;
    // An empty string is still a valid string to Read, so it needs its own check and message.
    if (item.Id.empty()) {
        error = "\"Id\" is empty";
        return false;
    }
    return JsonFields::Read(entry, "Sprite", item.Sprite, error, JsonField::Optional);
}

}  // namespace

std::shared_ptr<ResourcesConfig> ResourcesConfig::FromJson(const nlohmann::json& json,
                                                           std::string& error) {
    auto config = std::make_shared<ResourcesConfig>();
    // The auto parameter lets one lambda serve both kinds: DefaultValue is read as a number or as
    // text according to the item's type.
    auto readItem = [](const nlohmann::json& entry, auto& item, std::string& e) {
        return ReadIdAndSprite(entry, item, e) &&
               JsonFields::Read(entry, "DefaultValue", item.DefaultValue, e, JsonField::Optional);
    };
    if (!JsonFields::ReadEach(json, "ResourcesDouble", "ResourcesDouble entry",
                              config->ResourcesDouble, error, readItem, JsonField::Optional) ||
        !JsonFields::ReadEach(json, "ResourcesString", "ResourcesString entry",
                              config->ResourcesString, error, readItem, JsonField::Optional)) {
        return nullptr;
    }
    return config;
}

}  // namespace corvane
