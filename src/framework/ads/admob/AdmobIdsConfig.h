// The ad unit identifiers of one platform in the AdMob account (AppId is for the build, not
// read by the code).
#pragma once

#include <string>

namespace corvane {

struct AdmobIdsConfig {
    std::string AppId;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardId;
};

}  // namespace corvane
