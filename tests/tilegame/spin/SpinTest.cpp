// The wheel and its button: the prize paid is the sector that stands under the pointer, at any
// frame rate; a double tap spins once; no prizes refuse the spin; advertised spins and the
// messages when a spin cannot be had.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ads/AdsService.h"
#include "framework/ads/RewardedVideoFixture.h"
#include "framework/app/inject/InjectService.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/services/resources/ResourcePrizeConfig.h"
#include "tilegame/spin/ButtonSpin.h"
#include "tilegame/spin/Pie.h"
#include "tilegame/spin/Spin.h"
#include "tilegame/spin/SpinController.h"
#include "tilegame/spin/SpinDate.h"
#include "tilegame/spin/SpinMenu.h"

namespace tripletile {
namespace {

// A sector as the game builds it: the slice, the separator and the prize holder with its
// amount pointing out from the hub.
void BuildPie(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    auto* image = o.AddComponent<engine::UIImage>();
    image->SetType(engine::ImageType::Filled);
    auto* line = engine::RectTransform::Create("Line", rt);
    auto* prize = engine::RectTransform::Create("Prize", rt);
    prize->Stretch();
    auto* countRt = engine::RectTransform::Create("Count", prize);
    // The offset from the hub gives the label a direction. SectorUnderPointer measures the angle
    // from the hub to this label, so a label at the hub itself could not tell one sector from
    // another.
    countRt->SetAnchoredPosition({0, 150});
    auto* count = countRt->gameObject()->AddComponent<engine::Text>();
    o.AddComponent<Pie>()->Configure(line, prize, nullptr, count, image);
}

Spin::Prizes CoinPrizes(int count) {
    Spin::Prizes prizes;
    for (int i = 0; i < count; ++i) {
        auto prize = std::make_shared<corvane::ResourcePrizeConfig>();
        // The amounts are distinct (8 prizes give 10, 20 ... 80), so the coins paid identify the
        // sector that paid them.
        prize->Resources = {{"coin", double(10 * (i + 1))}};
        prizes.push_back(prize);
    }
    return prizes;
}

// Builds a wheel and its spin button under one root and drives them with taps and frames. The
// tests compare three independent views of a result: the sector seen on screen, the one Spin names
// as winner, and the change in the coin balance.
class SpinTest : public corvane::testing::RewardedVideoFixture {
protected:
    // The base runs first because the resources bound here come from it. The wheel is configured
    // before the button, which is handed the finished Spin.
    void SetUp() override {
        RewardedVideoFixture::SetUp();
        corvane::InjectService::Bind(resources);
        // The controller is reached through a shared instance, so a count spent by one test would
        // carry into the next without this reset.
        SpinController::Reset();
        // A fixed day keeps the real clock out of the tests, so a run that crosses midnight still
        // sees one date.
        SpinDate::SetSource([] {
            using namespace std::chrono;
            return SpinDate::Day{year{2026}, December, day{24}};
        });
        AddAdsAndPanels();

        auto* root = engine::RectTransform::Create("WheelRoot");
        root->SetSize({800, 800});
        wheel = engine::RectTransform::Create("Wheel", root);
        wheel->Stretch();
        spin = root->gameObject()->AddComponent<Spin>();
        spin->Configure(BuildPie, wheel, {engine::Color::White()}, wheel);
        auto* buttonRt = engine::RectTransform::Create("ButtonSpin", root);
        buttonRt->gameObject()->AddComponent<engine::UIImage>();
        buttonRt->gameObject()->AddComponent<engine::Button>();
        freeLabel = engine::RectTransform::Create("Free", buttonRt)->gameObject();
        adLabel = engine::RectTransform::Create("Reward", buttonRt)->gameObject();
        countText = MakeText("Count", buttonRt);
        button = buttonRt->gameObject()->AddComponent<ButtonSpin>();
        button->Configure(freeLabel, adLabel, countText, spin);
        Frame();
    }
    // Undoes the process-wide state that SetUp changed, the controller and the date source, before
    // the base fixture is taken down.
    void TearDown() override {
        SpinController::Reset();
        SpinDate::SetSource(nullptr);
        RewardedVideoFixture::TearDown();
    }

    // Frames of `seconds` until the spin is over (bounded).
    void RunSpin(double seconds = 1.0 / 60.0) {
        // The limit turns a spin that never ends into a failed check in the caller instead of a
        // hang. At the default step 5000 frames are about 83 seconds of game time.
        for (int i = 0; i < 5000 && spin->IsRun(); ++i) Frame(seconds);
    }
    // The sector that a player sees under the pointer (straight up from the hub), found from
    // where each sector's prize text stands on screen, not from the wheel's own arithmetic.
    Pie* SectorUnderPointer() {
        Pie* best = nullptr;
        double bestOff = 1e9;
        engine::Vector2 hub = wheel->LocalToWorld().Apply({0, 0});
        for (const auto& ref : spin->Pies()) {
            Pie* pie = ref.Get();
            auto* text = pie->GetComponentInChildren<engine::Text>(true);
            engine::Vector2 at =
                text->gameObject()->GetComponent<engine::RectTransform>()->LocalToWorld().Apply(
                    {0, 0});
            double angle = std::atan2(at.y - hub.y, at.x - hub.x) * 180.0 / std::numbers::pi;
            // The remainder folds the difference into -180 to 180, so the distance is taken the
            // short way round. A label at -180 degrees gives -270, which folds to 90 rather than
            // counting as 270 away from the pointer.
            double off = std::fabs(std::remainder(angle - 90.0, 360.0));
            if (off < bestOff) bestOff = off, best = pie;
        }
        // A sector stands centred in the window at rest.
        EXPECT_LT(bestOff, 1.0);
        return best;
    }
    corvane::RewardResourceMenu* Panel() {
        return corvane::MenusService::GetInstance<corvane::RewardResourceMenu>();
    }
    corvane::TextMessageMenu* Message() {
        return corvane::MenusService::GetInstance<corvane::TextMessageMenu>();
    }
    int Count() { return SpinController::Instance().CountAvailableSpins(); }

    // Set in SetUp and pointing into the scene built there; the fixture does not delete them
    // itself.
    engine::RectTransform* wheel = nullptr;
    Spin* spin = nullptr;
    ButtonSpin* button = nullptr;
    engine::GameObject* freeLabel = nullptr;
    engine::GameObject* adLabel = nullptr;
    engine::Text* countText = nullptr;
};

TEST_F(SpinTest, SectorsSpreadRoundTheWheelAndAreBuiltOncePerSetOfPrizes) {
    auto prizes = CoinPrizes(6);
    spin->Init(prizes);
    ASSERT_EQ(spin->Pies().size(), 6u);
    // Six prizes share 360 degrees, so each sector spans 60 and the third one, index 2, is turned
    // by 2 * 60 = 120.
    EXPECT_FLOAT_EQ(spin->Pies()[2]->AngleStep(), 60.0f);
    EXPECT_FLOAT_EQ(
        spin->Pies()[2]->gameObject()->GetComponent<engine::RectTransform>()->LocalRotation(),
        120.0f);
    // At rest a sector stands centred in the window.
    EXPECT_EQ(SectorUnderPointer(), spin->WinningPie());
    EXPECT_EQ(spin->Pies()[2]->Data(), (corvane::ResourceData{"coin", 30}));
    EXPECT_EQ(spin->Pies()[2]->GetComponentInChildren<engine::Text>(true)->GetText(), "30");
    // The same prizes again must leave six children, not twelve. The frame before the count gives
    // replaced objects time to leave the wheel.
    spin->Init(prizes);
    Frame();
    EXPECT_EQ(wheel->gameObject()->ChildCount(), 6u);
    // A different set replaces the old sectors: eight children remain, not 6 + 8 = 14.
    spin->Init(CoinPrizes(8));
    Frame();
    EXPECT_EQ(spin->Pies().size(), 8u);
    EXPECT_EQ(wheel->gameObject()->ChildCount(), 8u);
}

TEST(PieTest, TheWindowHoldsOneSectorAngleFrom180DegreesBothEndsIncluded) {
    // For a 60 degree sector the window runs from 180 to 180 + 60 = 240. The two refused angles
    // lie a tenth of a degree outside either end.
    EXPECT_TRUE(Pie::InWindow(180.0f, 60.0f));
    EXPECT_TRUE(Pie::InWindow(240.0f, 60.0f));
    EXPECT_FALSE(Pie::InWindow(179.9f, 60.0f));
    EXPECT_FALSE(Pie::InWindow(240.1f, 60.0f));
}

// Many seeded spins at several frame rates and sector counts, odd ones included: the prize paid
// is always, and only once, the amount of the sector under the pointer.
TEST_F(SpinTest, ThePrizePaidIsTheSectorInTheWindowOverManySeededSpins) {
    // With jitter set, the frame length is computed in the loop and `seconds` is not used.
    struct Rate {
        double seconds;
        bool jitter;
    };
    const Rate rates[] = {{1.0 / 60, false}, {1.0 / 30, false}, {1.0 / 144, false}, {0, true}};
    int spins = 0;
    for (int sectors : {8, 7, 6, 5}) {
        spin->Init(CoinPrizes(sectors));
        for (const Rate& rate : rates) {
            for (int seed = 1; seed <= 12; ++seed) {
                // The sector count is part of the seed, so wheels of different sizes draw
                // differently, while the frame rate is not: each rate repeats the same twelve
                // seeds.
                engine::Random::Seed(std::uint64_t(seed * 7919 + sectors));
                // The balance carries over from spin to spin, so only the difference is compared.
                // A prize paid twice would show as double the sector's amount.
                double before = Coins();
                ASSERT_TRUE(spin->Run());
                // Jittered frames last 1/240 s plus 0 to 10 steps of 1/300 s, in a repeating but
                // uneven order: about 4 ms at i = 0, 17.5 ms at i = 1, and never more than 37.5
                // ms.
                for (int i = 0; i < 5000 && spin->IsRun(); ++i)
                    Frame(rate.jitter ? 1.0 / 240 + (i * 37 % 11) / 300.0 : rate.seconds);
                ASSERT_FALSE(spin->IsRun());
                Pie* shown = SectorUnderPointer();
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown, spin->WinningPie());
                EXPECT_DOUBLE_EQ(Coins() - before, shown->Data().Value)
                    << sectors << " sectors, seed " << seed;
                ++spins;
            }
        }
    }
    // Guards the loops themselves: 4 sector counts, 4 rates and 12 seeds make 192 spins.
    EXPECT_EQ(spins, 4 * 4 * 12);
}

TEST_F(SpinTest, TheStopDoesNotDependOnTheFrameRate) {
    spin->Init(CoinPrizes(8));
    float stops[3];
    const double rates[] = {1.0 / 60, 1.0 / 25, 1.0 / 120};
    for (int i = 0; i < 3; ++i) {
        // The same start angle and the same seed are both needed for the three runs to be
        // comparable; the previous run left the wheel turned.
        wheel->SetLocalRotation(0);
        engine::Random::Seed(42);
        spin->Run();
        // Read before a single frame has run: the stopping angle is already fixed when Run
        // returns, and the frames only carry the wheel there.
        float target = spin->TargetAngle();
        RunSpin(rates[i]);
        stops[i] = spin->WheelAngle();
        EXPECT_FLOAT_EQ(stops[i], target);
    }
    EXPECT_FLOAT_EQ(stops[0], stops[1]);
    EXPECT_FLOAT_EQ(stops[0], stops[2]);
}

TEST_F(SpinTest, TheFreeSpinShowsThePrizeOnThePanelAndPaysItOnce) {
    spin->Init(CoinPrizes(8));
    EXPECT_TRUE(freeLabel->ActiveSelf());
    EXPECT_FALSE(adLabel->ActiveSelf());
    EXPECT_EQ(countText->GetText(), "5/5");
    engine::LogCapture log;
    button->OnClick();
    EXPECT_TRUE(spin->IsRun());
    // The spin comes off the count at the tap, not when the wheel stops. The labels switch at the
    // same moment, since the next spin will cost a video.
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(countText->GetText(), "4/5");
    EXPECT_FALSE(freeLabel->ActiveSelf());
    EXPECT_TRUE(adLabel->ActiveSelf());
    EXPECT_EQ(wrapper->shown, 0);
    auto* pressable = button->GetComponent<engine::Button>();
    EXPECT_FALSE(pressable->Interactable());
    RunSpin();
    EXPECT_TRUE(pressable->Interactable());
    double prize = SectorUnderPointer()->Data().Value;
    // The fixture's balance starts at 100 coins.
    EXPECT_DOUBLE_EQ(Coins(), 100 + prize);
    ASSERT_TRUE(Panel() && Panel()->IsShow());
    EXPECT_EQ(Panel()->GetComponentInChildren<engine::Text>(true)->GetText(),
              "+" + std::to_string(int(prize)));
    // Long enough at 60 frames a second for the panel to close by itself, with five frames to
    // spare. The balance is checked again afterwards because closing the panel must not pay a
    // second time.
    Frames(int(corvane::RewardResourceMenu::ShowSeconds * 60) + 5);
    EXPECT_FALSE(Panel()->IsShow());
    EXPECT_DOUBLE_EQ(Coins(), 100 + prize);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Spin: prize coin "), 1);
}

TEST_F(SpinTest, ADoubleTapSpinsOnce) {
    spin->Init(CoinPrizes(8));
    button->OnClick();
    // This tap comes before any frame has run, so the refusal cannot depend on a per-frame update.
    // The third tap, after a frame, covers a wheel already turning.
    button->OnClick();
    Frame();
    button->OnClick();
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(wrapper->shown, 0);
    RunSpin();
    // An advertised spin: one video, one spin, one spin off the count.
    Frames(60);
    button->OnClick();
    button->OnClick();
    EXPECT_EQ(wrapper->shown, 1);
    EXPECT_EQ(Count(), 3);
    // Taken after the video and before the wheel stops, so the difference holds only what the end
    // of the spin pays.
    double before = Coins();
    RunSpin();
    EXPECT_DOUBLE_EQ(Coins() - before, SectorUnderPointer()->Data().Value);
}

TEST_F(SpinTest, AWheelWithoutPrizesRefusesTheSpinAndKeepsTheCount) {
    spin->Init({});
    // The capture has to exist before the tap to catch the error logged by it.
    engine::LogCapture log;
    button->OnClick();
    EXPECT_FALSE(spin->IsRun());
    EXPECT_EQ(Count(), 5);
    EXPECT_DOUBLE_EQ(Coins(), 100);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Spin: the wheel has no prizes; the spin is refused"));
}

TEST_F(SpinTest, LaterSpinsNeedAVideoAndSayWhenNoneCanBeHad) {
    spin->Init(CoinPrizes(8));
    // Uses up the free spin, so that the taps below go through the video path with four spins
    // left.
    button->OnClick();
    RunSpin();
    Frames(60);
    // No video: the message, a connectivity check, no spin.
    wrapper->available = false;
    engine::LogCapture log;
    button->OnClick();
    EXPECT_FALSE(spin->IsRun());
    ASSERT_NE(Message(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Ensuring reward ad is available"));
    EXPECT_EQ(Count(), 4);
    // A video closed early: no spin, the count stays.
    wrapper->available = true;
    wrapper->watchToTheEnd = false;
    Frames(60);
    button->OnClick();
    // The video did open and counts as shown, yet closing it early gives no spin and takes none
    // off the count.
    EXPECT_EQ(wrapper->shown, 1);
    EXPECT_FALSE(spin->IsRun());
    EXPECT_EQ(Count(), 4);
    // Watched to the end, down to none left; then the player is told.
    wrapper->watchToTheEnd = true;
    // Four spins are left, and each tap takes one: 4, 3, 2, 1, then none.
    for (int i = 0; i < 4; ++i) {
        Frames(60);
        button->OnClick();
        RunSpin();
    }
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(countText->GetText(), "0/5");
    int videos = wrapper->shown;
    Frames(60);
    button->OnClick();
    // With no spins left the tap must not open a video, as the player would watch it for nothing.
    EXPECT_EQ(wrapper->shown, videos);
    EXPECT_FALSE(spin->IsRun());
    EXPECT_EQ(Count(), 0);
}

TEST_F(SpinTest, ThePrizeIsPaidWhenThePanelCannotOpenOrTheSpinIsCutShort) {
    spin->Init(CoinPrizes(8));
    // Without the menus service there is no panel to show the prize on, so payment must not hang
    // on the panel opening. The assertion below confirms that the service is really gone.
    engine::Object::Destroy(menus->gameObject());
    Frame();
    ASSERT_EQ(corvane::MenusService::Instance(), nullptr);
    double before = Coins();
    button->OnClick();
    RunSpin();
    EXPECT_DOUBLE_EQ(Coins() - before, SectorUnderPointer()->Data().Value);

    // The wheel's menu closed mid-spin: it comes to rest at once and pays, once.
    Frames(60);
    button->OnClick();
    Frames(30);
    ASSERT_TRUE(spin->IsRun());
    float target = spin->TargetAngle();
    before = Coins();
    // No frame runs between this call and the checks, so the spin has to finish inside the
    // deactivation itself, with the wheel set straight to its target.
    spin->gameObject()->SetActive(false);
    EXPECT_FALSE(spin->IsRun());
    EXPECT_FLOAT_EQ(spin->WheelAngle(), target);
    spin->gameObject()->SetActive(true);
    // Runs on well after the reactivation, so that a spin that resumed and paid again would show
    // in the balance.
    Frames(400);
    EXPECT_DOUBLE_EQ(Coins() - before, SectorUnderPointer()->Data().Value);

    // Sent to the background mid-spin: the app may never return, so the prize is paid now.
    Frames(60);
    button->OnClick();
    Frames(30);
    ASSERT_TRUE(spin->IsRun());
    before = Coins();
    // Called directly in place of a real pause; the spin must be over when the call returns.
    spin->OnApplicationPause(true);
    EXPECT_FALSE(spin->IsRun());
    Frames(400);
    EXPECT_DOUBLE_EQ(Coins() - before, SectorUnderPointer()->Data().Value);
    // Three spins were started in this test, 5 - 3 = 2; cutting one short does not give it back.
    EXPECT_EQ(Count(), 2);
}

TEST_F(SpinTest, TheMenuTakesNoTapsWhileTheWheelTurns) {
    // No frame runs from here to the tap, so the menu has to follow the spin from its creation on,
    // and its group must be blocked within the tap itself.
    auto* menuObject = engine::GameObject::Instantiate(
        [this](engine::GameObject& o) {
            o.AddComponent<engine::RectTransform>();
            auto* g = o.AddComponent<engine::CanvasGroup>();
            o.AddComponent<SpinMenu>()->Configure(g, spin);
        },
        nullptr);
    auto* group = menuObject->GetComponent<engine::CanvasGroup>();
    spin->Init(CoinPrizes(8));
    button->OnClick();
    EXPECT_FALSE(group->Interactable());
    RunSpin();
    EXPECT_TRUE(group->Interactable());
}

}  // namespace
}  // namespace tripletile
