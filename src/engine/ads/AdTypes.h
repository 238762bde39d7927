// The small value types of the mobile ads platform: requests, errors, sizes, positions,
// rewards and the global request configuration.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {

// What an ad request carries; keywords help the network pick an ad.
struct AdRequest {
    std::set<std::string> Keywords;
};

// Why a load or a show failed. Codes follow the usual network codes: 0 internal, 1 invalid
// request, 2 network, 3 no fill.
struct AdError {
    int Code = 0;
    std::string Message;
};

// A banner size in density-independent points.
struct AdSize {
    int Width = 0;
    int Height = 0;
    // The full width of the screen, for adaptive sizes.
    static constexpr int FullWidth = -1;
};

enum class AdPosition { Top, Bottom };

struct AdReward {
    std::string Type;
    double Amount = 0.0;
};

struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

}  // namespace engine
