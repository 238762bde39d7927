// The reward and message panels, shown through a menu manager on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TestAssets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/LocalizationsConfig.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/resourcesviews/ResourcesFixture.h"

namespace corvane {
namespace {

// "show" lasts `showSeconds`, "hide" a quarter second.
std::shared_ptr<engine::AnimatorController> Controller(float showSeconds) {
    // The scale stays at 1 from start to end; the clip is here for its length, which decides how
    // long the state plays.
    auto clip = [](const char* name, float length) {
        auto c = std::make_shared<engine::AnimationClip>(name);
        c->SetUniformScale(engine::AnimationCurve{{0.0f, 1.0f}, {length, 1.0f}});
        return c;
    };
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("idle", nullptr)
        .AddState("show", clip("show", showSeconds))
        .AddState("hide", clip("hide", 0.25f));
    c->AddTransition({.to = "show", .trigger = "show", .canTransitionToSelf = true});
    c->AddTransition({.to = "hide", .trigger = "hide", .canTransitionToSelf = true});
    return c;
}

// The resources fixture supplies the coin balance, 100 at the start, that the reward tests measure
// against. RewardResourceMenu gets no animator and closes after a time of its own; TextMessageMenu
// gets one and follows its clips.
class PanelsTest : public testing::ResourcesFixture {
protected:
    void SetUp() override {
        ResourcesFixture::SetUp();
        data._menusPrefabs = {
            MenuTemplate::Of<RewardResourceMenu>([](engine::GameObject& o) {
                // Added first, because the icon and the count are created as children of this
                // transform.
                o.AddComponent<engine::RectTransform>();
                auto* icon =
                    engine::RectTransform::Create("Icon", o.GetComponent<engine::RectTransform>())
                        ->gameObject()
                        ->AddComponent<engine::UIImage>();
                auto* count = MakeText("Count", o.GetComponent<engine::RectTransform>());
                auto* menu = o.AddComponent<RewardResourceMenu>();
                menu->Configure(icon, count);
                menu->SetNeedHideOtherMenus(false);
            }),
            MenuTemplate::Of<TextMessageMenu>([](engine::GameObject& o) {
                o.AddComponent<engine::RectTransform>();
                o.AddComponent<engine::Animator>()->SetController(Controller(1.0f));
                auto* menu = o.AddComponent<TextMessageMenu>();
                menu->Configure(TextLocalization::On(
                    MakeText("Text", o.GetComponent<engine::RectTransform>())));
                menu->SetNeedHideOtherMenus(false);
            })};
        engine::GameObject::Create("Menus")->AddComponent<MenusService>()->Configure(&data, nullptr,
                                                                                     nullptr);
        Frame();
    }
    RewardResourceMenu* Reward() { return MenusService::GetInstance<RewardResourceMenu>(); }
    // Call it after the first show; before that there is no panel to read from.
    std::string Count() {
        return Reward()->gameObject()->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    MenuDataPtr Data(ResourceData resource, std::optional<bool> showOnly,
                     std::function<void()> end = {}) {
        auto table = std::make_shared<engine::DataTable>();
        table->Set("resource", resource);
        // Optional keys are written just when the caller gave a value, so a missing showRewardUI
        // stays distinct from one set to false.
        if (showOnly) table->Set("showRewardUI", *showOnly);
        if (end) table->Set("callbackEnd", std::move(end));
        return table;
    }
    // Frames run at 60 a second, and adding 0.5 rounds to the nearest count: 1.7 s gives 102
    // frames, even if the product comes out a hair below 102.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    MenusData data;
};

TEST_F(PanelsTest, RewardCreditsOnceClosesAfterItsTimeAndRunsTheEnd) {
    int ended = 0;
    // showRewardUI is left out, and the coins are credited at once: 100 + 40 = 140 before the
    // clock moves.
    MenusService::Show<RewardResourceMenu>(Data({"coin", 40}, std::nullopt, [&] { ++ended; }));
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(Count(), "+40");
    EXPECT_TRUE(Reward()->IsShow());
    // The two waits bracket the closing time: still open at 1.7 s, closed and called back by 1.9
    // s.
    Seconds(1.7);
    EXPECT_TRUE(Reward()->IsShow());
    EXPECT_EQ(ended, 0);
    Seconds(0.2);
    EXPECT_FALSE(Reward()->IsShow());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Coins(), 140);
}

TEST_F(PanelsTest, ShowOnlyChangesNothing) {
    // With true as the second argument the panel displays the amount but leaves the balance at
    // 100.
    RewardResourceMenu::ShowReward({"coin", 300}, true);
    EXPECT_EQ(Count(), "+300");
    EXPECT_EQ(Coins(), 100);
    Seconds(1.9);
    EXPECT_FALSE(Reward()->IsShow());
}

// An earlier call's end callback neither survives a call without one nor runs twice.
TEST_F(PanelsTest, EveryShowingOwnsItsEndCallback) {
    int first = 0;
    MenusService::Show<RewardResourceMenu>(Data({"coin", 1}, true, [&] { ++first; }));
    Seconds(0.5);
    // Shown again half a second into the first showing, this time without a callback. The wait
    // that follows ends 2.0 s after the first show, past its closing time, but only 1.5 s into the
    // second.
    MenusService::Show<RewardResourceMenu>(Data({"coin", 2}, true));
    Seconds(1.5);
    EXPECT_TRUE(Reward()->IsShow());  // the first showing's end was taken back
    Seconds(0.4);
    EXPECT_FALSE(Reward()->IsShow());
    EXPECT_EQ(first, 0);
    // Waits well past both closing times, in case the first callback is merely late.
    Seconds(3.0);
    EXPECT_EQ(first, 0);
}

TEST_F(PanelsTest, RewardWithoutResourceHidesWithAnError) {
    engine::LogCapture log;
    MenusService::Show<RewardResourceMenu>(std::make_shared<engine::DataTable>());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Fail show RewardResourceMenu: not find key 'resource'"));
    Seconds(2.0);
    EXPECT_EQ(Coins(), 100);
    // A null table gives the same error as a table without the key; the capture still holds the
    // first error, so the count is 2.
    MenusService::Show<RewardResourceMenu>(nullptr);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "Fail show RewardResourceMenu: not find key 'resource'"),
        2);
}

TEST_F(PanelsTest, AFreedPanelIsNeverCalledBack) {
    int ended = 0;
    MenusService::Show<RewardResourceMenu>(Data({"coin", 5}, true, [&] { ++ended; }));
    // Destroying the manager's object takes the panel with it, and the frame after lets that
    // happen before time runs on.
    engine::Object::Destroy(engine::GameObject::Find("Menus"));
    Frame();
    Seconds(2.0);  // the scheduled end must not reach the freed panel
    EXPECT_EQ(ended, 0);
}

TEST_F(PanelsTest, MessageShowsItsTextForTheLengthOfItsShow) {
    // The localization tables come from the test assets, so the root has to be set before the
    // configuration is loaded.
    engine::Resources::SetRoot(tt::test::AssetsRoot());
    auto* localization =
        engine::GameObject::Create("Localization")->AddComponent<LocalizationService>();
    localization->SetConfig(LocalizationsConfig::FromAssets());
    localization->Init(&_appData, nullptr);
    localization->ChangeLanguage("en");
    TextMessageMenu::ShowWithText(TextMessageMenu::AdsNotReady);
    auto* menu = MenusService::GetInstance<TextMessageMenu>();
    ASSERT_TRUE(menu);
    auto* text = menu->gameObject()->GetComponentInChildren<engine::Text>(true);
    // The lookup ties the panel to the string id, and the literal below pins the wording: if the
    // lookup itself went wrong, both sides of this check would still agree.
    EXPECT_EQ(text->GetText(), localization->GetStrById("strNoAds"));
    EXPECT_EQ(text->GetText(), "No video available right now. Please try again later.");
    // The show clip lasts 1 s: still up at 0.9 s, hiding by 1.1 s. The hide takes 0.25 s more, so
    // the object is inactive by 1.4 s.
    Seconds(0.9);
    EXPECT_TRUE(menu->IsShow());
    Seconds(0.2);
    EXPECT_FALSE(menu->IsShow());  // hiding
    Seconds(0.3);
    EXPECT_FALSE(menu->gameObject()->ActiveSelf());
    engine::Resources::Reset();
}

}  // namespace
}  // namespace corvane
