// The settings' small buttons on their own: which privacy addresses may leave the game, the
// show/hide groups, a free reward that serves once, a video reward without a video, and a
// tutorial shown without a configuration, which Next still closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/Updater.h"
#include "framework/config/TutorialConfig.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/settings/ButtonPrivacyPolicy.h"
#include "framework/menus/settings/ButtonPurchaseResources.h"
#include "framework/menus/settings/ButtonShowHideObjects.h"
#include "framework/menus/tutorial/TutorialMenu.h"
#include "framework/services/resources/ResourcePrizeConfig.h"

namespace corvane {
namespace {

class SettingsButtonsTest : public engine::EngineFixture {
protected:
    void TearDown() override {
        // The opener is static, and the stub set by the address test holds a reference to a local
        // vector, so it is cleared here, even when a test stops early on an ASSERT.
        ButtonPrivacyPolicy::SetOpener(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(SettingsButtonsTest, OnlyWebAddressesWithAHostLeaveTheGame) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Refused are addresses with no host, another scheme, a space or a line break, while the
    // scheme is matched without regard to case. The httpsx entry shows that merely starting with a
    // known scheme does not count.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/p?x=1#top", true},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n", false},
        {"javascript:alert(1)", false},
        {"file:///data/data/prefs.json", false},
        {"market://details?id=game", false},
        {"intent://x#Intent;end", false},
        {"httpsx://example.org", false},
        {" https://example.org", false},
    };
    std::vector<std::string> opened;
    // Takes the place of the real opener: it records the address and reports success, so nothing
    // is launched.
    ButtonPrivacyPolicy::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* button = engine::GameObject::Create("Privacy")->AddComponent<ButtonPrivacyPolicy>();
    // Runs before the preference is stored, so no case can fall back on a stored address.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ButtonPrivacyPolicy::IsWebAddress(c.url), c.opens);
        opened.clear();
        button->Configure(c.url);
        // A fresh capture for each case, so that exactly one error is counted per refused address.
        engine::LogCapture log;
        button->OnClick();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (!c.opens) {
            EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "PrivacyPolicy URL"), 1);
        }
    }
    // The button's own address first, else the preference string.
    engine::PlayerPrefs::SetString("PrivacyPolicy", "https://example.org/from-store");
    button->Configure("");
    opened.clear();
    button->OnClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://example.org/from-store");
    engine::PlayerPrefs::SetString("PrivacyPolicy", "");
    engine::LogCapture log;
    button->OnClick();
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "PrivacyPolicy URL is empty"), 1);
}

TEST_F(SettingsButtonsTest, ShowHideSwitchesBetweenItsGroupsStartingWithTheTrueOne) {
    auto* root = engine::GameObject::Create("Root");
    auto make = [&](const char* name) {
        auto* o = engine::GameObject::Create(name);
        o->SetParent(root);
        return o;
    };
    auto *a = make("A"), *b = make("B"), *shared = make("Shared");
    auto* button = root->AddComponent<ButtonShowHideObjects>();
    // The first list names all the objects concerned, the second the group for true, the third the
    // group for false. The first click applies the true group and the next one switches over, so
    // shared comes and goes together with a.
    button->Configure({a, b, shared}, {a, shared}, {b});
    button->OnClick();
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(shared->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    button->OnClick();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(shared->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(SettingsButtonsTest, RewardButtonsGrantOnceAndFailWithoutAVideo) {
    auto prize = std::make_shared<ResourcePrizeConfig>();
    prize->Resources = {{"coin", 50}};
    // Free: granted at once (no resources service here: the bundle says so), then disabled.
    auto* freeObject = engine::GameObject::Create("Free");
    auto* freeButton = freeObject->AddComponent<engine::Button>();
    auto* free = freeObject->AddComponent<ButtonPurchaseResources>();
    free->Configure("free_gift", prize, ButtonPurchaseResourcesType::Free);
    int fails = 0;
    // Both buttons count into fails: it is still 0 after the free one, so the 1 seen later comes
    // from the video.
    free->AddFailAction([&] { ++fails; });
    // One frame passes before the first click, here and for the video button below.
    Frame();
    {
        engine::LogCapture log;
        free->OnClick();
        // The second click must not grant again, so the completion line is counted once for two
        // clicks.
        free->OnClick();
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Info,
                                      "ButtonPurchaseResources.OnBuyComplete: free_gift"),
                  1);
    }
    EXPECT_FALSE(freeButton->Interactable());
    EXPECT_EQ(fails, 0);
    // Reward without an ads service (no video): the fail actions, nothing granted.
    auto* videoObject = engine::GameObject::Create("Video");
    auto* videoButton = videoObject->AddComponent<engine::Button>();
    auto* video = videoObject->AddComponent<ButtonPurchaseResources>();
    video->Configure("video_gift", prize, ButtonPurchaseResourcesType::Reward);
    video->AddFailAction([&] { ++fails; });
    Frame();
    // A new capture, as the one for the free button has gone out of scope; its OnBuyComplete line
    // would otherwise spoil the count of 0.
    engine::LogCapture log;
    video->OnClick();
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "OnBuyComplete"), 0);
    // A failed attempt does not use the button up, unlike the free grant above.
    EXPECT_TRUE(videoButton->Interactable());
}

TEST_F(SettingsButtonsTest, ATutorialWithoutConfigurationClosesOnNext) {
    Updater updater;
    ASSERT_TRUE(updater.TryBecomeInstance());
    // The manager is given a pointer to data, so data has to outlive the calls made through the
    // manager below.
    MenusData data;
    data._menusPrefabs = {MenuTemplate::Of<TutorialMenu>([](engine::GameObject& o) {
        o.AddComponent<engine::RectTransform>();
        auto* next = engine::RectTransform::Create("Next", o.GetComponent<engine::RectTransform>())
                         ->gameObject()
                         ->AddComponent<engine::Button>();
        // Next is the one part that is wired; the menu has to cope with null for the others in
        // both runs, with and without steps.
        o.AddComponent<TutorialMenu>()->Configure(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  next);
    })};
    engine::GameObject::Create("Menus")->AddComponent<MenusService>()->Configure(&data, nullptr,
                                                                                 nullptr);
    Frame();
    auto table = std::make_shared<engine::DataTable>();
    // The key is present but holds a null configuration, which is a different input from a table
    // without the key.
    table->Set(TutorialMenu::TutorialConfigKey, std::shared_ptr<TutorialConfig>());
    {
        engine::LogCapture log;
        MenusService::Show<TutorialMenu>(table);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error,
                                      "TutorialConfig is null. Need added TutorialConfig in "
                                      "'GameConfig->CustomConfigs'"),
                  1);
    }
    auto* menu = MenusService::GetInstance<TutorialMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsShow());
    EXPECT_EQ(menu->StepCount(), 0);
    // Goes through the button's own event, which also proves that the menu listens to it; the
    // steps further down call OnClickNext directly.
    menu->NextButton()->OnClick.Invoke();
    EXPECT_FALSE(menu->IsShow());

    // Three steps: next advances twice, the third hides.
    auto config = std::make_shared<TutorialConfig>();
    config->Steps = {{"a", "tutorial_step_1"}, {"b", "tutorial_step_2"}, {"c", "tutorial_step_3"}};
    // Replaces the null under the same key; the menu instance is reused, so the pointer taken
    // earlier still refers to it.
    table->Set(TutorialMenu::TutorialConfigKey, config);
    MenusService::Show<TutorialMenu>(table);
    // The index starts at 0, so two clicks give 1 and 2, the last index for three steps; the click
    // after the loop has no step left to go to and hides the menu.
    for (int i = 0; i < 2; ++i) {
        menu->OnClickNext();
        EXPECT_EQ(menu->StepIndex(), i + 1);
        EXPECT_TRUE(menu->IsShow());
    }
    menu->OnClickNext();
    EXPECT_FALSE(menu->IsShow());
}

}  // namespace
}  // namespace corvane
