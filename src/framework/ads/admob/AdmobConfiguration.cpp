// See AdmobConfiguration.h.
#include "framework/ads/admob/AdmobConfiguration.h"

#include <algorithm>
#include <cctype>

#include "engine/ads/MobileAds.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"

namespace corvane {

void AdmobConfiguration::Init(bool isTest, const std::vector<std::string>& testDevices) {
    auto& sdk = engine::IMobileAds::Current();
    // Applies to every build, so it comes before the test check.
    sdk.SetiOSAppPauseOnBackground(true);
    if (!isTest) return;
    std::string device = engine::Application::DeviceUniqueIdentifier();
    // std::toupper is undefined for negative values, hence the unsigned char parameter.
    std::transform(device.begin(), device.end(), device.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    engine::Log::Info("AdmobConfiguration: test device = " + device);
    engine::RequestConfiguration configuration;
    // This device is registered even when testDevices is empty. Only its own identifier is
    // upper-cased; the configured ones are passed on as written.
    configuration.TestDeviceIds.push_back(device);
    configuration.TestDeviceIds.insert(configuration.TestDeviceIds.end(), testDevices.begin(),
                                       testDevices.end());
    sdk.SetRequestConfiguration(configuration);
}

}  // namespace corvane
