// See AdmobAdsConfig.h.
#include "framework/ads/admob/AdmobAdsConfig.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace corvane {
namespace {

bool ReadString(const nlohmann::json& object, const char* key, std::string& out, std::string& error,
                const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        error = where + key + ": expected a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadBool(const nlohmann::json& object, const char* key, bool& out, std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) {
        error = std::string(key) + ": expected true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool ReadInt(const nlohmann::json& object, const char* key, int& out, std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer() ||
        it->get<long long>() < std::numeric_limits<int>::min() ||
        it->get<long long>() > std::numeric_limits<int>::max()) {
        error = std::string(key) + ": expected a whole number of seconds";
        return false;
    }
    out = static_cast<int>(it->get<long long>());
    return true;
}

bool ReadIds(const nlohmann::json& object, const char* key, AdmobIdsConfig& out,
             std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_object()) {
        error = std::string(key) + ": expected an object of ad unit identifiers";
        return false;
    }
    std::string where = std::string(key) + ".";
    return ReadString(*it, "AppId", out.AppId, error, where) &&
           ReadString(*it, "BannerId", out.BannerId, error, where) &&
           ReadString(*it, "InterstitialId", out.InterstitialId, error, where) &&
           ReadString(*it, "RewardId", out.RewardId, error, where);
}

}  // namespace

std::shared_ptr<AdmobAdsConfig> AdmobAdsConfig::FromJson(const nlohmann::json& json,
                                                         std::string& error) {
    if (!json.is_object()) {
        error = "expected an object";
        return nullptr;
    }
    auto config = std::make_shared<AdmobAdsConfig>();
    AdmobIdsConfig ios, android;
    if (!ReadIds(json, "IOS", ios, error) || !ReadIds(json, "Android", android, error))
        return nullptr;
    config->SetIds(std::move(ios), std::move(android));
    std::string position;
    if (!ReadBool(json, "ShowBannerOnStart", config->ShowBannerOnStart, error) ||
        !ReadString(json, "BannerPosition", position, error, "") ||
        !ReadInt(json, "StartDelaySeconds", config->StartDelaySeconds, error) ||
        !ReadInt(json, "DelayBetweenAdsSeconds", config->DelayBetweenAdsSeconds, error) ||
        !ReadBool(json, "RewardAdsIsRestartDelay", config->RewardAdsIsRestartDelay, error) ||
        !ReadBool(json, "IsTest", config->IsTest, error))
        return nullptr;
    if (position != "Bottom" && position != "Top") {
        error = "BannerPosition: expected Bottom or Top";
        return nullptr;
    }
    config->BannerPosition = position == "Top" ? BannerPosition::Top : BannerPosition::Bottom;
    if (auto it = json.find("TestDevices"); it != json.end()) {
        if (!it->is_array()) {
            error = "TestDevices: expected a list of device identifiers";
            return nullptr;
        }
        for (const auto& device : *it) {
            if (!device.is_string()) {
                error = "TestDevices: expected a list of device identifiers";
                return nullptr;
            }
            config->TestDevices.push_back(device.get<std::string>());
        }
    }
    return config;
}

}  // namespace corvane
