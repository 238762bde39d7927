// How the simulated ads platform behaves: how often and how fast loads are answered, and how
// long full-screen ads run. No network reachability (engine::Application) means no load
// succeeds, whatever the fill rate.
#pragma once

#include <cstdint>

namespace engine {

struct SimulatedAdsSettings {
    // Share of loads that get an ad (0..1); the rest fail with "No fill.".
    double FillRate = 1.0;
    // Real seconds from a load request (or from the start-up, if later) to its answer.
    double LatencySeconds = 0.8;
    // Real seconds the start-up takes.
    double InitializeSeconds = 0.3;
    // Loads answer and full-screen ads play to their end on the next frame (headless bots).
    bool Instant = false;
    // Real seconds before an interstitial can be closed.
    double InterstitialSeconds = 5.0;
    // Real seconds a rewarded ad must run to earn its reward.
    double RewardedSeconds = 8.0;
    // The fill draws use their own generator, so ads never change the game's random deals.
    std::uint64_t Seed = 1;
};

}  // namespace engine
