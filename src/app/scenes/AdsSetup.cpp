// See AdsSetup.h.
#include "app/scenes/AdsSetup.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/JsonFields.h"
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

using engine::JsonField;
using engine::JsonFields;

// Reads the ads configuration into a design value and builds the start scene's ad objects from it.
// The sections are read independently: a broken one is logged under this prefix and leaves its
// defaults, while the others still count. BuildStartObjects turns the wrapper names into a list
// for the service, in the configured order. AddSceneVisitCounter reads the design afresh for a
// scene's own object.
constexpr const char* Where = "config/ads: ";

// Null means the section could not be read and the reason is already logged, so callers need no
// message of their own.
const nlohmann::json* Section(const nlohmann::json& json, const char* name) {
    std::string error;
    const nlohmann::json* section = JsonFields::Object(json, name, error);
    if (!section) engine::Log::Error(std::string(Where) + error);
    return section;
}

// The wrapper names in order; a name that is not text is left out with a line.
void ReadWrappers(const nlohmann::json& service, std::vector<std::string>& out) {
    std::string error;
    const nlohmann::json* list = JsonFields::List(service, "Wrappers", error, JsonField::Optional);
    // Error and pointer are tested separately: a null list without an error ends quietly with no
    // wrappers.
    if (!error.empty()) engine::Log::Error(std::string(Where) + "AdsService: " + error);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string name;
        if (JsonFields::AsString((*list)[i], name)) {
            out.push_back(std::move(name));
        } else {
            engine::Log::Error(std::string(Where) + "AdsService: wrapper " + std::to_string(i) +
                               ": not a string; left out");
        }
    }
}

}  // namespace

AdsDesign AdsSetup::ReadDesign() {
    // The early returns below hand back these defaults: no wrappers, no AdMob configuration, empty
    // banner ids and a click count of 0.
    AdsDesign design;
    auto text = engine::Resources::LoadText(ConfigPath);
    if (!text) {
        engine::Log::Error(std::string(Where) + "missing; the game runs without ads");
        return design;
    }
    std::string problem;
    auto json = JsonFields::ParseObject(*text, problem);
    if (!json) {
        engine::Log::Error(std::string(Where) + "not JSON; the game runs without ads");
        return design;
    }
    if (const auto* service = Section(*json, "AdsService")) ReadWrappers(*service, design.Wrappers);
    if (const auto* admob = Section(*json, "AdmobAdsConfig")) {
        std::string error;
        // A null result stays in the design; BuildStartObjects checks for it and then creates no
        // AdMob wrapper.
        design.Admob = corvane::AdmobAdsConfig::FromJson(*admob, error);
        if (!design.Admob) {
            engine::Log::Error(std::string(Where) + "AdmobAdsConfig: " + error +
                               "; the game runs without ads");
        }
    }
    if (const auto* counter = Section(*json, "AdOnSceneLoad")) {
        std::string error;
        std::int32_t count = 0;
        double delay = 0.0;
        // The reads are chained, so the sign is tested only once both values have arrived. A
        // negative count is turned into an error text, which leaves one test below to decide.
        if (JsonFields::Read(*counter, "click_count", count, error) &&
            JsonFields::Read(*counter, "adDelay", delay, error) && count < 0) {
            error = "\"click_count\" is negative";
        }
        // Both values are taken or neither: a click_count of 3 beside an unreadable adDelay leaves
        // the count at 0 and the delay at 0.
        if (error.empty()) {
            design.ClickCount = count;
            design.AdDelay = static_cast<float>(delay);
        } else {
            engine::Log::Error(std::string(Where) + "AdOnSceneLoad: " + error + "; not counting");
        }
    }
    if (const auto* banner = Section(*json, "BannerAdController")) {
        // An id that is not text leaves that platform without a direct banner.
        for (auto [key, out] : {std::pair{"androidBannerAdUnitId", &design.BannerAndroidId},
                                std::pair{"iosBannerAdUnitId", &design.BannerIosId}}) {
            // The error starts empty for each key, so a bad Android id neither stops the iOS one
            // from being read nor shows up in its message.
            std::string error;
            if (!JsonFields::Read(*banner, key, *out, error, JsonField::Optional)) {
                engine::Log::Error(std::string(Where) + "BannerAdController: " + error);
            }
        }
    }
    return design;
}

corvane::AdsService* AdsSetup::BuildStartObjects() {
    AdsDesign design = ReadDesign();
    auto* serviceObject = engine::GameObject::Create("AdsService");
    // Added so that the service outlives the start scene it is created in.
    serviceObject->AddComponent<corvane::PersistAcrossScenes>();
    auto* service = serviceObject->AddComponent<corvane::AdsService>();

    std::vector<corvane::AdWrapper*> wrappers;
    for (const auto& name : design.Wrappers) {
        // If the name matches but the configuration is null, none of the branches applies. That is
        // intended to be quiet, because ReadDesign has already logged why the configuration is
        // missing.
        if (name == "AdmobAdWrapper" && design.Admob) {
            // Kept across scene loads by the banner starter below.
            auto* wrapper = engine::GameObject::Create("AdmobAdWrapper")
                                ->AddComponent<corvane::AdmobAdWrapper>();
            // The wrapper gets its configuration before it joins the list, so the service receives
            // it already set up.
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
    // Called with an empty list too, so the service object exists even in a game without ads.
    service->SetWrappers(wrappers);
    engine::GameObject::Create("AD_MANAGER")->AddComponent<tripletile::AD_MANAGER>();
    // Either id may be empty here, when its entry was absent or could not be read.
    engine::GameObject::Create("BannerAdController")
        ->AddComponent<tripletile::BannerAdController>()
        ->Configure(design.BannerAndroidId, design.BannerIosId);
    return service;
}

void AdsSetup::AddSceneVisitCounter(engine::GameObject* object) {
    // A null object is ignored before the configuration is loaded.
    if (!object) return;
    // This loads and parses the whole configuration again, so its error lines can be repeated for
    // each counter added. If the counter's section is unreadable, the count passed on is 0.
    AdsDesign design = ReadDesign();
    object->AddComponent<tripletile::AdOnSceneLoad>()->Configure(design.ClickCount, design.AdDelay);
}

}  // namespace app
