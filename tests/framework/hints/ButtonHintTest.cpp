// The hint button's payment paths, allowance and lock, over a started resources service and
// the ads service on the simulated ads platform.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsFixture.h"
#include "framework/game/Game.h"
#include "framework/hints/ButtonHint.h"
#include "framework/hints/HintsView.h"
#include "framework/hints/OneHintView.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {
namespace {

using engine::LogLevel;

// A hint that counts its runs and reports what the test tells it.
class CountingHint : public Hint {
public:
    // Must equal the LogicClass in the hint settings below, since the button finds its hint logic
    // by this name.
    std::string_view ClassName() const override { return "LampHint"; }
    // The answer decides the payment: true means the hint changed the board and is charged, false
    // means that nothing was done and nothing is taken.
    bool Run(Game&) override {
        ++runs;
        return result;
    }
    int runs = 0;
    bool result = true;
};

// Opens the protected touch lock to the tests and keeps a pointer to its one hint, so they can
// count its runs and set its answer.
class FakeGame : public Game {
public:
    // Called from this constructor, InitHints resolves to the version below. The member
    // initialisers have already run, so the pointer it stores is not reset to null afterwards.
    FakeGame() { InitHints(); }
    void Lock(bool locked) { LockedTouch(locked); }
    CountingHint* hint = nullptr;

protected:
    void InitHints() override {
        // The list starts out absent and has to be created before anything can be added.
        _hints.emplace();
        auto h = std::make_unique<CountingHint>();
        // Taken before the move, which leaves h empty. The list owns the hint, so this pointer is
        // good only as long as the game.
        hint = h.get();
        _hints->push_back(std::move(h));
    }
};

// Provides a game with one hint, a started resources service and buttons built on demand. The ads
// service is not started here; tests that need videos call AdsReady themselves.
class ButtonHintTest : public testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourcesService>();
        auto config = std::make_shared<ResourcesConfig>();
        // Each test starts with 100 coins and no lamps. The config is set before Init, which
        // starts the service on it.
        config->ResourcesDouble = {{"coin", "", 100}, {"hint_lamp", "", 0}};
        resources->SetResourcesConfig(config);
        resources->Init(&_appData, nullptr);
        game = std::make_unique<FakeGame>();
    }
    void TearDown() override {
        game.reset();
        AdsFixture::TearDown();
    }

    // Every hint made here uses the same resource and logic class, so tests differ in how it is
    // paid for and how often it may be used in one level.
    std::shared_ptr<HintSO> Hint(HintPriceType type, int price, int perLevel) {
        auto so = std::make_shared<HintSO>();
        so->ResourceId = "hint_lamp";
        so->LogicClass = "LampHint";
        so->Price = price;
        so->CountInOneGame = perLevel;
        so->PriceType = type;
        return so;
    }

    // A button with its three badges, the price text and a coin popup template.
    ButtonHint* MakeButton(std::shared_ptr<HintSO> so) {
        auto* rt = engine::RectTransform::Create("Hint");
        auto* o = rt->gameObject();
        o->AddComponent<engine::Button>();
        auto* group = o->AddComponent<engine::CanvasGroup>();
        // The badges, the price text and the popup parent are fixture members, so each new button
        // overwrites them. After a second call they belong to the newer button.
        reward = engine::RectTransform::Create("Ad", rt)->gameObject();
        price = engine::RectTransform::Create("Price", rt)->gameObject();
        count = engine::RectTransform::Create("Count", rt)->gameObject();
        priceText = price->AddComponent<engine::Text>();
        // A fresh parent for each button, so Popups counts just those opened by the latest one.
        popupParent = engine::RectTransform::Create("Popups")->gameObject();
        auto* button = o->AddComponent<ButtonHint>();
        // Configure comes before Init, because Init already sets the badges and the enabled look
        // through these references.
        button->Configure(reward, price, count, group, nullptr, priceText, nullptr);
        button->SetCoinPopup(
            [](engine::GameObject& p) {
                p.AddComponent<engine::RectTransform>();
                p.AddComponent<engine::Popup>();
            },
            popupParent);
        button->Init(so, game.get());
        return button;
    }
    int Popups() const {
        return static_cast<int>(popupParent->GetComponentsInChildren<engine::Popup>().size());
    }
    int Owned() { return resources->GetResourceValueInt("hint_lamp"); }
    int Coins() { return resources->GetResourceValueInt("coin"); }
    // A button has to show its state in two ways, by accepting clicks and by full opacity. Both
    // must agree for it to count as enabled.
    bool LooksEnabled(ButtonHint* b) {
        return b->GetComponent<engine::Button>()->IsInteractable() &&
               b->GetComponent<engine::CanvasGroup>()->Alpha() == 1.0f;
    }
    // Starts the ads service and waits for its rewarded ad.
    void AdsReady(bool fill = true) {
        // The fill rate has to be set before the service starts, as starting it requests the first
        // ad. At 0 no request is filled, which gives the case without a video.
        sim.FillRate = fill ? 1.0 : 0.0;
        StartService();
        Seconds(1);
    }

    ResourcesService* resources = nullptr;
    std::unique_ptr<FakeGame> game;
    engine::GameObject *reward = nullptr, *price = nullptr, *count = nullptr,
                       *popupParent = nullptr;
    engine::Text* priceText = nullptr;
};

TEST_F(ButtonHintTest, ItemsFirstThenCoinsThenTheCoinPopup) {
    struct Case {
        int owned, coins;
        bool runs;  // the hint's answer
        int runsSeen, ownedAfter, coinsAfter, popups, allowanceAfter;
    };
    // The allowance starts at 3 and falls by one for a hint that worked. In the second row 120 -
    // 120 leaves 0 coins and 3 - 1 leaves 2 uses; in the third, one coin too few leaves everything
    // as it was.
    const Case cases[] = {
        {2, 500, true, 1, 1, 500, 0, 2},   // an item, no coins
        {0, 120, true, 1, 0, 0, 0, 2},     // exactly the price
        {0, 119, true, 0, 0, 119, 1, 3},   // short: the popup, nothing spent
        {1, 500, false, 1, 1, 500, 0, 3},  // the hint changed nothing: free
        {0, 500, false, 1, 0, 500, 0, 3},
    };
    for (const auto& c : cases) {
        // Replacing the game destroys the one that the previous round's button was bound to, while
        // that button stays in the scene. A button therefore has to cope with its game going
        // first.
        game = std::make_unique<FakeGame>();
        resources->SetResource("hint_lamp", c.owned);
        resources->SetResource("coin", c.coins);
        auto* button = MakeButton(Hint(HintPriceType::Coins, 120, 3));
        // Set after the button is made, since the answer is not asked for until the click.
        game->hint->result = c.runs;
        engine::LogCapture log;
        button->OnClick();
        const std::string at = std::to_string(c.owned) + " items, " + std::to_string(c.coins);
        EXPECT_EQ(game->hint->runs, c.runsSeen) << at;
        EXPECT_EQ(Owned(), c.ownedAfter) << at;
        EXPECT_EQ(Coins(), c.coinsAfter) << at;
        EXPECT_EQ(Popups(), c.popups) << at;
        EXPECT_EQ(button->CountAvailable(), c.allowanceAfter) << at;
        // Being short of coins is an ordinary outcome and must not be logged as an error.
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << at;
    }
}

TEST_F(ButtonHintTest, BadgesShowItemsElseThePriceOrTheVideo) {
    resources->SetResource("hint_lamp", 0);
    auto* coins = MakeButton(Hint(HintPriceType::Coins, 120, 3));
    EXPECT_FALSE(count->ActiveSelf());
    EXPECT_TRUE(price->ActiveSelf());
    EXPECT_FALSE(reward->ActiveSelf());
    EXPECT_EQ(priceText->GetText(), "120");
    resources->ChangeResource("hint_lamp", 1);  // the badges follow the resource
    // Checked without a frame in between: the badges change within the call that changes the
    // resource.
    EXPECT_TRUE(count->ActiveSelf());
    EXPECT_FALSE(price->ActiveSelf());
    engine::Object::Destroy(coins->gameObject());

    resources->SetResource("hint_lamp", 0);
    MakeButton(Hint(HintPriceType::Ad, 0, 3));
    EXPECT_FALSE(count->ActiveSelf());
    EXPECT_FALSE(price->ActiveSelf());
    // With no item owned, the price type picks the badge, here the video one. The members now
    // point at the second button's badges.
    EXPECT_TRUE(reward->ActiveSelf());
}

TEST_F(ButtonHintTest, AnAdPricedHintRunsWhenTheVideoIsWatchedToTheEnd) {
    AdsReady();
    resources->SetResource("hint_lamp", 0);
    auto* button = MakeButton(Hint(HintPriceType::Ad, 0, 2));
    int used = 0;
    // This event is shared by all buttons and the handler captures a local variable, so it is
    // unsubscribed before the test ends.
    auto sub = ButtonHint::OnAnyHintUsed().Subscribe([&](const HintSO&) { ++used; });
    button->OnClick();
    EXPECT_TRUE(ads->IsFullScreenAdOpen());
    // The click has only opened the video; the hint waits until it has been watched.
    EXPECT_EQ(game->hint->runs, 0);
    // Lets the simulated video play long enough to earn its reward before it is closed.
    Seconds(3.2);
    ads->CloseFullScreenAd();
    Frame();
    ButtonHint::OnAnyHintUsed().Unsubscribe(sub);
    EXPECT_EQ(game->hint->runs, 1);
    EXPECT_EQ(used, 1);
    // One of the two uses is gone, while the coins are still at their starting 100.
    EXPECT_EQ(button->CountAvailable(), 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(ads->Stats().RewardedShown, 1);
}

TEST_F(ButtonHintTest, NoVideoFailsWithNoAdsAndSpendsNothing) {
    AdsReady(false);
    resources->SetResource("hint_lamp", 0);
    auto* button = MakeButton(Hint(HintPriceType::Ad, 0, 2));
    std::vector<ButtonHint::FailReason> fails;
    button->OnUseHintFail.Subscribe(
        [&](const ButtonHint::HintEventData& data) { fails.push_back(data.FailReason); });
    engine::LogCapture log;
    button->OnClick();
    EXPECT_EQ(log.Count(LogLevel::Error, "Fail use hint = NoAds"), 1);
    // Exactly one failure is raised, and its reason tells listeners that there was no video to
    // show.
    EXPECT_EQ(fails, std::vector<ButtonHint::FailReason>{ButtonHint::FailReason::NoAds});
    EXPECT_EQ(game->hint->runs, 0);
    // A failed attempt does not use up the allowance of 2.
    EXPECT_EQ(button->CountAvailable(), 2);
    EXPECT_FALSE(ads->IsFullScreenAdOpen());
}

TEST_F(ButtonHintTest, TheAllowanceAndTheLockDisableTheButton) {
    resources->SetResource("hint_lamp", 5);
    // Five items but a single use per level, so it is the allowance that runs out first.
    auto* button = MakeButton(Hint(HintPriceType::Coins, 120, 1));
    EXPECT_TRUE(LooksEnabled(button));
    game->Lock(true);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(LooksEnabled(button));
    // A disabled button is dimmed to half opacity, not hidden.
    EXPECT_EQ(button->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);
    button->OnClick();  // does nothing while locked
    EXPECT_EQ(game->hint->runs, 0);
    game->Lock(false);
    EXPECT_TRUE(LooksEnabled(button));
    button->OnClick();
    EXPECT_EQ(game->hint->runs, 1);
    // One use a level, items left or not.
    EXPECT_FALSE(LooksEnabled(button));
    button->OnClick();
    EXPECT_EQ(game->hint->runs, 1);
    // Just the one successful use was charged: 5 - 1 = 4. The clicks made while locked and after
    // the last use cost nothing.
    EXPECT_EQ(Owned(), 4);
    // A level that has ended answers no hints.
    auto* other = MakeButton(Hint(HintPriceType::Coins, 120, 3));
    game->GameState = GameStateType::Win;
    // The state is assigned directly, without going through the end of a level, so the button is
    // told to look again.
    other->RefreshEnabled();
    EXPECT_FALSE(LooksEnabled(other));
}

TEST_F(ButtonHintTest, AVideoThatEndsWhileTheBoardIsLockedRunsTheHintOnRelease) {
    AdsReady();
    resources->SetResource("hint_lamp", 0);
    auto* button = MakeButton(Hint(HintPriceType::Ad, 0, 2));
    button->OnClick();
    // The lock comes after the click and before the video closes, so the reward arrives at a
    // moment when the hint may not run.
    game->Lock(true);  // a triple started under the video
    Seconds(3.2);
    ads->CloseFullScreenAd();
    Frame();
    EXPECT_EQ(game->hint->runs, 0);
    // The earned use is kept by the button and not lost. The allowance stays at 2 until the hint
    // has really run.
    EXPECT_TRUE(button->HasPendingAdUse());
    EXPECT_EQ(button->CountAvailable(), 2);
    game->Lock(false);
    // Releasing the lock runs the kept hint at once, without another click or frame.
    EXPECT_EQ(game->hint->runs, 1);
    EXPECT_FALSE(button->HasPendingAdUse());
    EXPECT_EQ(button->CountAvailable(), 1);
    // The use was spent on the hint, so no item is handed out as well.
    EXPECT_EQ(Owned(), 0);
}

// A watched video must be worth something even if the hint cannot help. The player then receives
// one item of the hint's resource, and the allowance is untouched.
TEST_F(ButtonHintTest, AWatchedVideoThatCannotBeUsedLeavesAnItem) {
    struct Case {
        const char* what;
        bool endLevel;  // the level ends under the video
        bool hintRuns;  // the hint's answer once it runs
    };
    const Case cases[] = {{"level ended", true, true}, {"nothing to change", false, false}};
    AdsReady();
    for (const auto& c : cases) {
        game = std::make_unique<FakeGame>();
        resources->SetResource("hint_lamp", 0);
        // The previous round used up the loaded ad, so time has to pass for another; the assertion
        // below confirms that it is there.
        Seconds(6);  // the next video has loaded
        ASSERT_TRUE(service->IsRewardAvailable()) << c.what;
        auto* button = MakeButton(Hint(HintPriceType::Ad, 0, 2));
        game->hint->result = c.hintRuns;
        button->OnClick();
        game->Lock(true);
        // The level ends while the use is still waiting behind the lock, so the release finds a
        // game that takes no more hints.
        if (c.endLevel) game->GameState = GameStateType::Win;
        Seconds(3.2);
        ads->CloseFullScreenAd();
        Frame();
        game->Lock(false);
        EXPECT_EQ(Owned(), 1) << c.what;
        EXPECT_EQ(button->CountAvailable(), 2) << c.what;
        // In an ended level the hint is not even tried. Otherwise it runs once, answers false, and
        // the item replaces the use.
        EXPECT_EQ(game->hint->runs, c.endLevel ? 0 : 1) << c.what;
    }
}

TEST_F(ButtonHintTest, AHintClassTheGameLacksKeepsTheButtonDisabled) {
    auto so = Hint(HintPriceType::Coins, 10, 3);
    so->LogicClass = "NoSuchHint";
    engine::LogCapture log;
    // The error comes up while the button is being made, so the capture has to exist already.
    auto* button = MakeButton(so);
    EXPECT_FALSE(button->IsEnabled());
    // A lower bound, because the lookup may fail and be logged more than once.
    EXPECT_GE(log.Count(LogLevel::Error, "Error use hint. Not find hint class = NoSuchHint"), 1);
}

TEST_F(ButtonHintTest, TheViewsMakeAndBindTheButtons) {
    auto* row = engine::RectTransform::Create("Hints")->gameObject()->AddComponent<HintsView>();
    // This template has no badges and no canvas group and never calls Configure, so Init must also
    // work with those references unset.
    row->SetButtonPrefab([](engine::GameObject& o) {
        o.AddComponent<engine::RectTransform>();
        o.AddComponent<engine::Button>();
        o.AddComponent<ButtonHint>();
    });
    auto lamp = Hint(HintPriceType::Coins, 10, 2);
    auto other = Hint(HintPriceType::Ad, 0, 1);
    row->Init(game.get(), {lamp, other});
    ASSERT_EQ(row->Buttons().size(), 2u);
    // Buttons follow the order of the hints passed to Init, and each is bound to the very object
    // from that list.
    EXPECT_EQ(row->Buttons()[0]->Hint(), lamp.get());
    EXPECT_EQ(row->Buttons()[1]->Hint(), other.get());
    EXPECT_EQ(row->Buttons()[1]->CountAvailable(), 1);
    // The created buttons become children of the row, one for each hint.
    EXPECT_EQ(row->gameObject()->ChildCount(), 2u);

    auto* placed = engine::RectTransform::Create("Placed")->gameObject();
    placed->AddComponent<engine::Button>();
    auto* button = placed->AddComponent<ButtonHint>();
    // The other way to bind: this view makes no button but uses the one already on its object.
    // SetHint has to come before Init, which passes the hint and the game on to it.
    auto* one = placed->AddComponent<OneHintView>();
    one->SetHint(lamp);
    one->Init(game.get());
    EXPECT_EQ(button->Hint(), lamp.get());
    EXPECT_TRUE(button->IsEnabled());
}

}  // namespace
}  // namespace corvane
