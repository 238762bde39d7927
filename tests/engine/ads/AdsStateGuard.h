// Puts back, when it goes, the shared state a test's ads may change: the mixer volumes a
// full-screen ad mutes while it is open (one left open keeps "masterVolume" at -80) and the
// settings of the default simulated platform (a fill rate of 0). Hold one for the length of
// a test that opens ads or sets the default platform, so the order of tests never matters.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AdsStateGuard {
public:
    AdsStateGuard() : _settings(SimulatedMobileAds::Default().Settings()) {
        for (const char* key : {"masterVolume", "musicVolume", "uiVolume", "gameVolume"})
            if (auto db = AudioMixer::Main().GetFloat(key)) _volumes.emplace_back(key, *db);
    }
    ~AdsStateGuard() {
        SimulatedMobileAds::Default().SetSettings(_settings);
        for (const auto& [key, db] : _volumes) AudioMixer::Main().SetFloat(key, db);
    }
    AdsStateGuard(const AdsStateGuard&) = delete;
    AdsStateGuard& operator=(const AdsStateGuard&) = delete;

private:
    SimulatedAdsSettings _settings;
    std::vector<std::pair<std::string, float>> _volumes;
};

}  // namespace engine
