// What the simulated ads platform has shown so far, for bots, tests and logs.
#pragma once

namespace engine {

struct SimulatedAdsStats {
    int LoadsRequested = 0;
    int LoadsFailed = 0;
    int InterstitialsShown = 0;
    int RewardedShown = 0;
    int RewardsEarned = 0;
    // Times a banner came onto the screen (each show after a load or a hide counts).
    int BannerShows = 0;
};

}  // namespace engine
