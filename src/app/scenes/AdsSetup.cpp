// See AdsSetup.h.
#include "app/scenes/AdsSetup.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/ads/AdsService.h"
#include "framework/ads/admob/AdmobAdWrapper.h"
#include "framework/ads/admob/AdmobAdsConfig.h"
#include "framework/components/PersistAcrossScenes.h"
#include "tilegame/ads/AD_MANAGER.h"
#include "tilegame/ads/AdOnSceneLoad.h"
#include "tilegame/ads/BannerAdController.h"

namespace app {
namespace {

constexpr const char* Where = "config/ads: ";

const nlohmann::json* Section(const nlohmann::json& json, const char* name) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_object()) {
        engine::Log::Error(std::string(Where) + name + ": missing");
        return nullptr;
    }
    return &*it;
}

}  // namespace

AdsDesign AdsSetup::ReadDesign() {
    AdsDesign design;
    auto text = engine::Resources::LoadText(ConfigPath);
    if (!text) {
        engine::Log::Error(std::string(Where) + "missing; the game runs without ads");
        return design;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error(std::string(Where) + "not JSON; the game runs without ads");
        return design;
    }
    if (const auto* service = Section(json, "AdsService")) {
        if (auto it = service->find("Wrappers"); it != service->end() && it->is_array()) {
            for (const auto& name : *it) {
                if (name.is_string()) design.Wrappers.push_back(name.get<std::string>());
            }
        }
    }
    if (const auto* admob = Section(json, "AdmobAdsConfig")) {
        std::string error;
        design.Admob = corvane::AdmobAdsConfig::FromJson(*admob, error);
        if (!design.Admob) {
            engine::Log::Error(std::string(Where) + "AdmobAdsConfig: " + error +
                               "; the game runs without ads");
        }
    }
    if (const auto* counter = Section(json, "AdOnSceneLoad")) {
        auto count = counter->find("click_count");
        auto delay = counter->find("adDelay");
        if (count != counter->end() && count->is_number_integer() && count->get<int>() >= 0 &&
            delay != counter->end() && delay->is_number()) {
            design.ClickCount = count->get<int>();
            design.AdDelay = delay->get<float>();
        } else {
            engine::Log::Error(std::string(Where) +
                               "AdOnSceneLoad: expected click_count and adDelay; not counting");
        }
    }
    if (const auto* banner = Section(json, "BannerAdController")) {
        design.BannerAndroidId = banner->value("androidBannerAdUnitId", "");
        design.BannerIosId = banner->value("iosBannerAdUnitId", "");
    }
    return design;
}

corvane::AdsService* AdsSetup::BuildStartObjects() {
    AdsDesign design = ReadDesign();
    auto* serviceObject = engine::GameObject::Create("AdsService");
    serviceObject->AddComponent<corvane::PersistAcrossScenes>();
    auto* service = serviceObject->AddComponent<corvane::AdsService>();

    std::vector<corvane::AdWrapper*> wrappers;
    for (const auto& name : design.Wrappers) {
        if (name == "AdmobAdWrapper" && design.Admob) {
            // Kept across scene loads by the banner starter below.
            auto* wrapper = engine::GameObject::Create("AdmobAdWrapper")
                                ->AddComponent<corvane::AdmobAdWrapper>();
            wrapper->SetConfig(design.Admob);
            wrappers.push_back(wrapper);
        } else if (name == "StubAdWrapper") {
            // It refuses every operation by design: a player must never reach it.
            engine::Log::Error(std::string(Where) +
                               "StubAdWrapper is not a working network; "
                               "left out of the wrapper list");
        } else if (name != "AdmobAdWrapper") {
            engine::Log::Error(std::string(Where) + "unknown ad wrapper '" + name + "'");
        }
    }
    service->SetWrappers(wrappers);
    engine::GameObject::Create("AD_MANAGER")->AddComponent<tripletile::AD_MANAGER>();
    engine::GameObject::Create("BannerAdController")
        ->AddComponent<tripletile::BannerAdController>()
        ->Configure(design.BannerAndroidId, design.BannerIosId);
    return service;
}

void AdsSetup::AddSceneVisitCounter(engine::GameObject* object) {
    if (!object) return;
    AdsDesign design = ReadDesign();
    object->AddComponent<tripletile::AdOnSceneLoad>()->Configure(design.ClickCount, design.AdDelay);
}

}  // namespace app
