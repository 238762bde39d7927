// A started ads service over the simulated ads platform, on the virtual clock: the tick
// dispatcher, an AdMob wrapper with a test configuration, helpers to run game seconds.
#pragma once

#include <memory>

#include "engine/ads/AdsStateGuard.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "framework/ads/AdsService.h"
#include "framework/ads/admob/AdmobAdWrapper.h"
#include "framework/app/Updater.h"
#include "framework/services/ServiceFixture.h"

namespace corvane::testing {

class AdsFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::Screen::Set(540, 960);
        auto* app = engine::GameObject::Create("App");
        app->AddComponent<Updater>();
        sim.LatencySeconds = 0.5;
        sim.InitializeSeconds = 0.1;
        sim.InterstitialSeconds = 2.0;
        sim.RewardedSeconds = 3.0;
        config = std::make_shared<AdmobAdsConfig>();
        config->SetIds({"ios-app", "ios-banner", "ios-inter", "ios-reward"},
                       {"app", "banner", "inter", "reward"});
        config->StartDelaySeconds = 30;
        config->DelayBetweenAdsSeconds = 60;
        config->RewardAdsIsRestartDelay = true;
    }
    void TearDown() override {
        engine::IMobileAds::SetCurrent(nullptr);
        ServiceFixture::TearDown();
        ads.reset();
    }

    // Installs the platform, then makes and starts the service with one AdMob wrapper.
    AdsService* StartService(bool withWrapper = true) {
        ads = std::make_unique<engine::SimulatedMobileAds>(sim);
        engine::IMobileAds::SetCurrent(ads.get());
        auto* object = engine::GameObject::Create("AdsService");
        service = object->AddComponent<AdsService>();
        if (withWrapper) {
            wrapper = engine::GameObject::Create("AdmobAdWrapper")->AddComponent<AdmobAdWrapper>();
            wrapper->SetConfig(config);
            service->SetWrappers({wrapper});
        }
        service->Init(&_appData, nullptr);
        return service;
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    engine::AdsStateGuard restore;  // first made, last gone
    engine::SimulatedAdsSettings sim;
    std::shared_ptr<AdmobAdsConfig> config;
    std::unique_ptr<engine::SimulatedMobileAds> ads;
    AdsService* service = nullptr;
    AdmobAdWrapper* wrapper = nullptr;
};

}  // namespace corvane::testing
