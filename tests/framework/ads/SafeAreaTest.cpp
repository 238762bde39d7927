// The one safe-area fitter: inside the device's safe area, above the ads service's banner,
// applied again whenever the banner changes.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/SafeArea.h"

namespace corvane {
namespace {

class SafeAreaTest : public testing::AdsFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSafeAreaInsets(0, 0, 0, 0);
        AdsFixture::TearDown();
    }
    SafeArea* Fitter(bool ignoreX = false, bool ignoreY = false) {
        auto* rt = engine::RectTransform::Create("SafeArea");
        auto* fitter = rt->gameObject()->AddComponent<SafeArea>();
        fitter->Configure(ignoreX, ignoreY);
        return fitter;
    }
};

TEST_F(SafeAreaTest, KeepsTheInterfaceInsideTheNotchesAndAboveTheBanner) {
    engine::Screen::Set(1080, 2340);
    engine::Screen::SetSafeAreaInsets(30, 80, 10, 40);
    StartService();
    Seconds(1);
    float b = service->GetBannerHeight();
    ASSERT_GT(b, 0.0f);
    struct Case {
        bool ignoreX, ignoreY;
        float x, y;
    } cases[] = {{false, false, 30, 40}, {true, false, 0, 40}, {false, true, 30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ignoreX << c.ignoreY);
        engine::LogCapture log;
        auto* fitter = Fitter(c.ignoreX, c.ignoreY);
        Frame();
        auto* rt = fitter->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rt->AnchorMin().x, c.x / 1080);
        EXPECT_FLOAT_EQ(rt->AnchorMin().y, (c.y + b) / 2340);
        EXPECT_FLOAT_EQ(rt->AnchorMax().x, (c.x + 1040) / 1080);
        EXPECT_FLOAT_EQ(rt->AnchorMax().y, (c.y + 2220) / 2340);
        EXPECT_FLOAT_EQ(SafeArea::AppliedRect().y, c.y + b);
        EXPECT_FLOAT_EQ(SafeArea::AppliedRect().height, 2220 - b);
        EXPECT_EQ(log.Count(engine::LogLevel::Info,
                            "SafeArea.ApplySafeArea: ScreenSize w = 1080    h = 2340"),
                  1);
        engine::Object::Destroy(fitter->gameObject());
    }

    // The banner goes (the loader covers the screen): the area reaches the bottom again.
    auto* fitter = Fitter();
    Frame();
    auto* rt = fitter->GetComponent<engine::RectTransform>();
    service->HideBanner();
    EXPECT_FLOAT_EQ(rt->AnchorMin().y, 40.0f / 2340);
    service->ShowBanner();
    EXPECT_FLOAT_EQ(rt->AnchorMin().y, (40.0f + b) / 2340);
    // A new safe area (a rotated or resized screen) is applied on the next frame.
    engine::Screen::SetSafeAreaInsets(0, 0, 0, 0);
    Frame();
    EXPECT_FLOAT_EQ(rt->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rt->AnchorMax().y, 1.0f);
}

TEST_F(SafeAreaTest, WithoutTheAdsServiceOnlyTheSafeAreaCounts) {
    engine::Screen::SetSafeAreaInsets(0, 80, 0, 0);
    auto* fitter = Fitter();
    fitter->Refresh();  // as a scene builder does, before the first frame
    auto* rt = fitter->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rt->AnchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rt->AnchorMax().y, 880.0f / 960);
    Frame();
    EXPECT_FLOAT_EQ(rt->AnchorMax().y, 880.0f / 960);
}

}  // namespace
}  // namespace corvane
