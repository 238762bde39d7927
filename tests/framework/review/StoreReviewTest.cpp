// The one store review request: asked once per installation, on an object that goes away
// when the flow ends, whatever the store answers.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/review/SimulatedInAppReview.h"
#include "engine/scene/GameObject.h"
#include "engine/url/UrlOpener.h"
#include "framework/review/StoreReview.h"

namespace corvane {
namespace {

// Korean log line saying that a review was already requested. The tests search the log for this
// text, so it has to match the one StoreReview writes.
constexpr const char* kAgain = "이미 리뷰 평점 요청을 한 적이 있습니다.";

class StoreReviewTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The flag is cached in static state that outlives a test. Without this, an earlier test
        // could make Open refuse here before reaching the store.
        StoreReview::ForgetCachedFlag();
    }
    void TearDown() override {
        StoreReview::ForgetCachedFlag();
        EngineFixture::TearDown();
    }
    // The request runs on a scene object with a known name, so finding that name tells whether the
    // flow is still going.
    static bool ObjectAlive() { return engine::GameObject::Find(StoreReview::ObjectName); }
    engine::SimulatedInAppReview& store = engine::SimulatedInAppReview::Default();
};

TEST_F(StoreReviewTest, TheFirstOpenAsksTheStoreAndEveryLaterOneOnlyLogs) {
    engine::LogCapture log;
    StoreReview::Open();
    // The flag is already set when Open returns, before any frame has run. That is why the second
    // Open below is turned away while the first is still in progress.
    EXPECT_TRUE(StoreReview::IsAlreadyReview());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreReview::StoreReviewKey), 1);
    EXPECT_TRUE(ObjectAlive());
    StoreReview::Open();  // while the first still runs
    Frames(20);
    EXPECT_EQ(store.Requests(), 1);
    EXPECT_EQ(store.Launches(), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Open Review Popup"), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, kAgain), 1);
    EXPECT_FALSE(ObjectAlive());

    // After a restart the stored flag answers.
    engine::PlayerPrefs::Save();
    // Dropping the cache acts as the restart: the next Open has to read the stored 1 from
    // PlayerPrefs, and it logs the refusal a second time.
    StoreReview::ForgetCachedFlag();
    StoreReview::Open();
    Frames(20);
    EXPECT_EQ(store.Requests(), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, kAgain), 2);
}

// An error at the request step ends the flow before any launch, so launches stay at 0. An error at
// the launch step comes after a launch was counted, so that case expects 1.
TEST_F(StoreReviewTest, AnErrorIsLoggedByItsCodeNotRetriedAndTheObjectStillGoes) {
    struct Case {
        bool onRequest;
        const char* line;
        int launches;
    };
    for (const Case& c : {Case{true, "requestFlowOperationPlayStoreNotFound", 0},
                          Case{false, "launchFlowOperation: PlayStoreNotFound", 1}}) {
        SCOPED_TRACE(c.line);
        // Both cases run inside one test. The stored flag and the cached one must both be cleared,
        // or the second case would be refused as already asked, and the store's counts and errors
        // must start afresh.
        engine::PlayerPrefs::DeleteAll();
        StoreReview::ForgetCachedFlag();
        store.Reset();
        if (c.onRequest)
            store.SetRequestError(engine::ReviewErrorCode::PlayStoreNotFound);
        else
            store.SetLaunchError(engine::ReviewErrorCode::PlayStoreNotFound);
        engine::LogCapture log;
        StoreReview::Open();
        Frames(20);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, c.line), 1);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Open Review Popup"), 0);
        EXPECT_EQ(store.Launches(), c.launches);
        EXPECT_FALSE(ObjectAlive());
        StoreReview::Open();
        Frames(20);
        // The failed attempt still used up the single request, so a second Open leaves the count
        // at 1.
        EXPECT_EQ(store.Requests(), 1);
        EXPECT_TRUE(StoreReview::IsAlreadyReview());
    }
}

TEST_F(StoreReviewTest, TheFlagWritesOnlyChangesAndTheStorePageIsTheGamesOwn) {
    EXPECT_FALSE(StoreReview::IsAlreadyReview());
    StoreReview::SetIsAlreadyReview(false);
    // Setting false over an unset flag changes nothing and must not create the key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StoreReview::StoreReviewKey));
    StoreReview::SetIsAlreadyReview(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreReview::StoreReviewKey), 1);
    StoreReview::SetIsAlreadyReview(false);
    // Going back from true stores a 0; the key is not relied on to disappear.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreReview::StoreReviewKey), 0);

    StoreReview::OpenGooglePlayStorePage();
    auto& opened = engine::RecordingUrlOpener::Default().Opened();
    // Stops the test if no page was recorded, since opened[0] would then be out of range.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::string(engine::UrlOpener::StoreWebPages) +
                             "details?id=" + engine::Application::Identifier());
}

}  // namespace
}  // namespace corvane
