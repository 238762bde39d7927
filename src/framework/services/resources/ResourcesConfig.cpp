#include "framework/services/resources/ResourcesConfig.h"

#include <utility>

#include "engine/json/JsonFields.h"

namespace corvane {
namespace {

using engine::JsonField;
using engine::JsonFields;

// "Id" (required, not empty) and "Sprite" (optional) of either kind of entry.
template <typename Item>
bool ReadIdAndSprite(const nlohmann::json& entry, Item& item, std::string& error) {
    if (!JsonFields::Read(entry, "Id", item.Id, error)) return false;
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
    error.clear();
    if (!json.is_object()) {
        error = "not an object";
        return nullptr;
    }
    const nlohmann::json* list =
        JsonFields::List(json, "ResourcesDouble", error, JsonField::Optional);
    if (!error.empty()) return nullptr;
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        ResourceConfigDouble item;
        if (!ReadIdAndSprite((*list)[i], item, error) ||
            !JsonFields::Read((*list)[i], "DefaultValue", item.DefaultValue, error,
                              JsonField::Optional)) {
            error = "ResourcesDouble[" + std::to_string(i) + "]: " + error;
            return nullptr;
        }
        config->ResourcesDouble.push_back(std::move(item));
    }
    list = JsonFields::List(json, "ResourcesString", error, JsonField::Optional);
    if (!error.empty()) return nullptr;
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        ResourceConfigString item;
        if (!ReadIdAndSprite((*list)[i], item, error) ||
            !JsonFields::Read((*list)[i], "DefaultValue", item.DefaultValue, error,
                              JsonField::Optional)) {
            error = "ResourcesString[" + std::to_string(i) + "]: " + error;
            return nullptr;
        }
        config->ResourcesString.push_back(std::move(item));
    }
    return config;
}

}  // namespace corvane
