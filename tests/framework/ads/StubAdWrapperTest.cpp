// The wrapper that is not implemented: its failures reach whoever asks, which is why it is
// never in the shipped wrapper list.
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Log.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/StubAdWrapper.h"

namespace corvane {
namespace {

class StubAdWrapperTest : public testing::AdsFixture {};

TEST_F(StubAdWrapperTest, EveryOperationButThreeIsNotImplemented) {
    auto* stub = engine::GameObject::Create("Stub")->AddComponent<StubAdWrapper>();
    stub->Configure("ios", "android", true);
    EXPECT_EQ(stub->GameId(), "android");
    std::function<void()> failing[] = {
        [&] { stub->IsInterstitialAvailable(); },
        [&] { stub->ShowInterstitial(); },
        [&] { stub->IsRewardAvailable(); },
        [&] { stub->ShowReward(nullptr, nullptr); },
        [&] { stub->IsBannerAvailable(); },
        [&] { stub->ShowBanner(); },
        [&] { stub->HideBanner(); },
        [&] { stub->GetBannerHeight(); },
        [&] { stub->CheckAvailableAd(); },
    };
    for (auto& call : failing) EXPECT_THROW(call(), NotImplementedError);
    engine::LogCapture log;
    EXPECT_NO_THROW(stub->Init());
    EXPECT_FALSE(stub->IsShowBanner());
    stub->DestroyBanner();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "DestroyBanner called in StubAdWrapper"), 1);

    // Ahead of the working wrapper, it fails the service's first question.
    StartService();
    service->SetWrappers({stub, wrapper});
    EXPECT_THROW(service->IsRewardAvailable(), NotImplementedError);
    EXPECT_THROW(service->CheckInternetConnection(), NotImplementedError);
}

}  // namespace
}  // namespace corvane
