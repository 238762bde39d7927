#include "framework/services/resources/ResourcesConfig.h"

namespace corvane {
namespace {

bool ReadString(const nlohmann::json& entry, const char* key, std::string& out) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::shared_ptr<ResourcesConfig> ResourcesConfig::FromJson(const nlohmann::json& json,
                                                           std::string& error) {
    auto config = std::make_shared<ResourcesConfig>();
    if (!json.is_object()) {
        error = "resources config is not an object";
        return nullptr;
    }
    if (auto list = json.find("ResourcesDouble"); list != json.end()) {
        if (!list->is_array()) {
            error = "ResourcesDouble is not a list";
            return nullptr;
        }
        for (const auto& entry : *list) {
            ResourceConfigDouble item;
            auto value = entry.is_object() ? entry.find("DefaultValue") : entry.end();
            if (!entry.is_object() || !ReadString(entry, "Id", item.Id) || item.Id.empty() ||
                !ReadString(entry, "Sprite", item.Sprite) ||
                (value != entry.end() && !value->is_number())) {
                error = "bad ResourcesDouble entry " + entry.dump();
                return nullptr;
            }
            if (value != entry.end()) item.DefaultValue = value->get<double>();
            config->ResourcesDouble.push_back(std::move(item));
        }
    }
    if (auto list = json.find("ResourcesString"); list != json.end()) {
        if (!list->is_array()) {
            error = "ResourcesString is not a list";
            return nullptr;
        }
        for (const auto& entry : *list) {
            ResourceConfigString item;
            if (!entry.is_object() || !ReadString(entry, "Id", item.Id) || item.Id.empty() ||
                !ReadString(entry, "Sprite", item.Sprite) ||
                !ReadString(entry, "DefaultValue", item.DefaultValue)) {
                error = "bad ResourcesString entry " + entry.dump();
                return nullptr;
            }
            config->ResourcesString.push_back(std::move(item));
        }
    }
    return config;
}

}  // namespace corvane
