// Global settings of the ads SDK for the AdMob wrapper: the iOS pause while an ad is in front,
// and, in test builds, the test devices (this device first).
#pragma once

#include <string>
#include <vector>

namespace corvane {

class AdmobConfiguration {
public:
    static void Init(bool isTest, const std::vector<std::string>& testDevices);
};

}  // namespace corvane
