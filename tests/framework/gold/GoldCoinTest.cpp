/*
 * Exercises the coin balance, the labels that follow it and the separate star count. GoldCoin
 * keeps no store of its own to test: amounts live in the resources service under "coin", are saved
 * to a file and are announced through a static event, which the fixture records. Stars go through
 * the player preferences instead. Components announce or refresh themselves on their first frame,
 * so many checks come after a Frame call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/gold/GoldCoin.h"
#include "framework/gold/GoldUpdate.h"
#include "framework/gold/Star_coin_manager.h"
#include "framework/resourcesviews/ResourcesFixture.h"
#include "framework/services/resources/UserDataStream.h"

namespace corvane {
namespace {

class GoldCoinTest : public testing::ResourcesFixture {
protected:
    void SetUp() override {
        ResourcesFixture::SetUp();
        // The event is static and outlives the fixture, while the handler captures this. TearDown
        // must therefore unsubscribe.
        _sub = GoldCoin::OnGoldChanged.Subscribe([this](int v) { changed.push_back(v); });
    }
    void TearDown() override {
        GoldCoin::OnGoldChanged.Unsubscribe(_sub);
        ResourcesFixture::TearDown();
    }
    GoldCoin* Make(const char* name = "Gold") {
        return engine::GameObject::Create(name)->AddComponent<GoldCoin>();
    }
    // Reads the amount back from the save file, not from memory, so it proves that the change was
    // stored. Without a "coin" entry it gives -1, which no balance expected here equals.
    double Saved() {
        UserData data;
        EXPECT_TRUE(FromBinaryStream(Read("ResourcesSave.dat"), data));
        for (const auto& r : data.Resources)
            if (r.Id == "coin") return r.Value;
        return -1;
    }

    std::vector<int> changed;
    engine::SubscriptionId _sub = 0;
};

TEST_F(GoldCoinTest, SpendingMoreThanTheBalanceLeavesZeroSaved) {
    auto* gold = Make();
    resources->SetResource("coin", 1200);
    // 1200 - 1500 would be -300; the result stops at 0, and that is also what gets saved and
    // announced.
    EXPECT_EQ(gold->GoldMinus(1500), 0);
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(changed.back(), 0);
}

TEST_F(GoldCoinTest, GainIsSavedLoggedAndAnnounced) {
    engine::LogCapture log;
    auto* gold = Make();
    resources->SetResource("coin", 150.9);
    EXPECT_EQ(gold->GetCurrentGold(), 150);
    // The fraction is lost before the addition: 150.9 counts as 150, and 100 more is stored as
    // 250, not 250.9.
    EXPECT_EQ(gold->GoldPlus(100), 250);
    EXPECT_EQ(Saved(), 250);
    // No frame has run, so the coin has not announced its starting balance yet, and the one entry
    // comes from GoldPlus.
    EXPECT_EQ(changed, (std::vector<int>{250}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "gold_coin_plus"));
}

TEST_F(GoldCoinTest, FirstIsTheInstanceAndLabelsFollowEveryChange) {
    auto* gold = Make();
    auto* second = Make("Second");
    EXPECT_EQ(GoldCoin::Instance(), gold);
    auto* label = MakeText("Label");
    // The label is given to the second coin, which shows that a coin that is not the instance
    // still updates its labels.
    second->SetLabels(label);
    Frame();
    EXPECT_EQ(changed, (std::vector<int>{100, 100}));  // each announces itself on its first frame
    EXPECT_EQ(label->GetText(), "100");
    resources->ChangeResource("coin", 7);  // changed elsewhere
    Frame();
    EXPECT_EQ(label->GetText(), "107");
    // A label freed with its scene is skipped, never written.
    engine::Object::Destroy(label->gameObject());
    Frame();
    resources->ChangeResource("coin", 1);
    Frames(2);
    // 107 plus the 1 from the service plus this 1 makes 109.
    EXPECT_EQ(second->GoldPlus(1), 109);
}

TEST_F(GoldCoinTest, WithoutResourcesNothingIsStored) {
    // Destruction takes effect with the following frame, so the coin made afterwards finds no
    // service.
    engine::Object::Destroy(resources->gameObject());
    Frame();
    engine::LogCapture log;
    auto* gold = Make();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ResourcesService is not found in the scene."));
    EXPECT_EQ(gold->GoldPlus(10), 0);
    EXPECT_EQ(gold->GoldMinus(10), 0);
    // At least one error for each of the two calls, which both answer 0.
    EXPECT_GE(log.Count(engine::LogLevel::Error, "ResourcesService is not initialized properly."),
              2);
    EXPECT_TRUE(changed.empty());
}

TEST_F(GoldCoinTest, GoldUpdateFollowsOnlyWhileEnabled) {
    auto* gold = Make();
    auto* label = MakeText("Label");
    auto* update = label->gameObject()->AddComponent<GoldUpdate>();
    update->SetLabel(label);
    Frame();
    EXPECT_EQ(label->GetText(), "100");
    update->SetEnabled(false);
    gold->GoldPlus(5);
    // The balance is 105 by now, but a disabled component does not hear the change.
    EXPECT_EQ(label->GetText(), "100");
    update->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "100");  // enabling alone does not refresh
    gold->GoldPlus(5);
    // 100 + 5 + 5: the gain missed while disabled shows up with the next change.
    EXPECT_EQ(label->GetText(), "110");
}

TEST_F(GoldCoinTest, GoldUpdateWithoutLabelLogs) {
    engine::LogCapture log;
    Make();
    engine::GameObject::Create("Update")->AddComponent<GoldUpdate>();
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GoldUpdate: labelValue is not assigned."));
}

TEST_F(GoldCoinTest, StarCoinsCountInPreferencesNotBelowZero) {
    auto* label = MakeText("Stars");
    auto* stars = label->gameObject()->AddComponent<Star_coin_manager>();
    stars->SetLabel(label);
    Frame();
    EXPECT_EQ(label->GetText(), "0");
    stars->StarCoinMinus();
    // The fallback -1 comes back because the key does not exist: taking a star at zero returns
    // without storing a 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCoin", -1), -1);  // nothing written
    stars->StarCoinPlus();
    stars->StarCoinPlus();
    stars->StarCoinMinus();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCoin", -1), 1);
    EXPECT_EQ(label->GetText(), "1");
    EXPECT_EQ(Star_coin_manager::Instance(), stars);
}

// Spent or earned, the count is on disk at once: a crash right after keeps it.
TEST_F(GoldCoinTest, StarCoinsReachThePreferencesFileAtOnce) {
    const auto file = _dataDir / "prefs.json";
    // Points the preferences at a file in the test's own data directory. Opening the same path
    // again below loads what is on disk, so a count held only in memory would not pass.
    engine::PlayerPrefs::Open(file);
    auto* stars = MakeText("Stars")->gameObject()->AddComponent<Star_coin_manager>();
    Frame();
    stars->StarCoinPlus();
    stars->StarCoinPlus();
    stars->StarCoinMinus();
    engine::PlayerPrefs::Open(file);  // what the next start reads
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCoin", -1), 1);
}

}  // namespace
}  // namespace corvane
