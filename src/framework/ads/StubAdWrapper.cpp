// See StubAdWrapper.h.
#include "framework/ads/StubAdWrapper.h"

#include "engine/log/Log.h"

namespace corvane {
namespace {

// Refuses ad operations by throwing an error that names the operation. The helper is marked
// [[noreturn]], so callers with a result type need no return statement after it.
[[noreturn]] void NotImplemented(const char* operation) {
    throw NotImplementedError(std::string("StubAdWrapper.") + operation + " is not implemented");
}

}  // namespace

bool StubAdWrapper::IsInterstitialAvailable() {
    NotImplemented("IsInterstitialAvailable");
}

void StubAdWrapper::ShowInterstitial() {
    NotImplemented("ShowInterstitial");
}

bool StubAdWrapper::IsRewardAvailable() {
    NotImplemented("IsRewardAvailable");
}

void StubAdWrapper::ShowReward(Action, Action) {
    NotImplemented("ShowReward");
}

bool StubAdWrapper::IsBannerAvailable() {
    NotImplemented("IsBannerAvailable");
}

void StubAdWrapper::ShowBanner() {
    NotImplemented("ShowBanner");
}

void StubAdWrapper::HideBanner() {
    NotImplemented("HideBanner");
}

float StubAdWrapper::GetBannerHeight() {
    NotImplemented("GetBannerHeight");
}

// AdsService::Init reaches this through its first check when the device has a network, and nothing
// there catches the error.
void StubAdWrapper::CheckAvailableAd() {
    NotImplemented("CheckAvailableAd");
}

// AdsService calls this only after IsShowBanner answered true, which it never does here.
void StubAdWrapper::DestroyBanner() {
    engine::Log::Info("DestroyBanner called in StubAdWrapper");
}

}  // namespace corvane
