// See AdmobAdsConfig.h.
#include "framework/ads/admob/AdmobAdsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace corvane {
namespace {

using engine::JsonField;
using engine::JsonFields;

// One platform's ad unit identifiers; a bad one is named under its platform ("Android: ...").
bool ReadIds(const nlohmann::json& json, const char* key, AdmobIdsConfig& out, std::string& error) {
    // A missing block returns the error exactly as JsonFields set it; only a bad field inside the
    // block gets the platform name put in front.
    const nlohmann::json* ids = JsonFields::Object(json, key, error);
    if (!ids) return false;
    if (JsonFields::Read(*ids, "AppId", out.AppId, error) &&
        JsonFields::Read(*ids, "BannerId", out.BannerId, error) &&
        JsonFields::Read(*ids, "InterstitialId", out.InterstitialId, error) &&
        JsonFields::Read(*ids, "RewardId", out.RewardId, error))
        return true;
    error = std::string(key) + ": " + error;
    return false;
}

// Reads one element of TestDevices for ReadEach. It only says what is wrong with the value, since
// it is not told which element it was given.
bool ReadDevice(const nlohmann::json& value, std::string& device, std::string& error) {
    if (JsonFields::AsString(value, device)) return true;
    error = "not a string";
    return false;
}

}  // namespace

// Reads field by field and stops at the first failure, so `error` describes a single problem. The
// half-filled object is dropped on return, and a caller gets either a complete configuration or
// null.
std::shared_ptr<AdmobAdsConfig> AdmobAdsConfig::FromJson(const nlohmann::json& json,
                                                         std::string& error) {
    auto config = std::make_shared<AdmobAdsConfig>();
    AdmobIdsConfig ios, android;
    // Both platforms are required, even though Ids() hands out only the Android set. A bad "IOS"
    // block ends the read before "Android" is looked at.
    if (!ReadIds(json, "IOS", ios, error) || !ReadIds(json, "Android", android, error))
        return nullptr;
    config->SetIds(std::move(ios), std::move(android));
    std::string position;
    // TestDevices is the one field read as Optional. The delays get no range check, so a negative
    // number passes and counts as no pause.
    if (!JsonFields::Read(json, "ShowBannerOnStart", config->ShowBannerOnStart, error) ||
        !JsonFields::Read(json, "BannerPosition", position, error) ||
        !JsonFields::Read(json, "StartDelaySeconds", config->StartDelaySeconds, error) ||
        !JsonFields::Read(json, "DelayBetweenAdsSeconds", config->DelayBetweenAdsSeconds, error) ||
        !JsonFields::Read(json, "RewardAdsIsRestartDelay", config->RewardAdsIsRestartDelay,
                          error) ||
        !JsonFields::Read(json, "IsTest", config->IsTest, error) ||
        !JsonFields::ReadEach(json, "TestDevices", "test device", config->TestDevices, error,
                              ReadDevice, JsonField::Optional))
        return nullptr;
    // The match is exact: "top" or "BOTTOM" refuses the whole configuration instead of falling
    // back to the default edge.
    if (position != "Bottom" && position != "Top") {
        error = "\"BannerPosition\" is not Bottom or Top";
        return nullptr;
    }
    // Before `::` the compiler looks up only types and namespaces, so BannerPosition there is the
    // enum, not the member of the same name.
    config->BannerPosition = position == "Top" ? BannerPosition::Top : BannerPosition::Bottom;
    return config;
}

}  // namespace corvane
