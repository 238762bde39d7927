// The day's spins: the date format, the refill on a new day, and no refill when the clock goes
// back, read through a day source the test moves.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/app/inject/InjectService.h"
#include "framework/resourcesviews/ResourcesFixture.h"
#include "tilegame/spin/SpinController.h"
#include "tilegame/spin/SpinDate.h"

namespace tripletile {
namespace {

using namespace std::chrono;
using Day = SpinDate::Day;

constexpr Day Dec24{year{2026}, December, day{24}};

// Simulates runs of the game on chosen days. The count lives in the resources and the date in the
// player prefs, so both outlast the controller, and dropping the controller with Reset stands for
// closing the game.
class SpinControllerTest : public corvane::testing::ResourcesFixture {
protected:
    void SetUp() override {
        // The base class has to go first, because the resources bound on the next line come from
        // it.
        ResourcesFixture::SetUp();
        corvane::InjectService::Bind(resources);
        SpinController::Reset();
        SetToday(Dec24);
    }
    void TearDown() override {
        SpinController::Reset();
        // The source set by SetToday captures this fixture, so it must be removed before the
        // fixture is destroyed.
        SpinDate::SetSource(nullptr);
        ResourcesFixture::TearDown();
    }
    void SetToday(Day today) {
        _today = today;
        // The lambda reads _today at each call, so the day source follows the member rather than a
        // copy of the date.
        SpinDate::SetSource([this] { return _today; });
    }
    // A new run of the game on `today`.
    SpinController& Restart(Day today) {
        // The day is set before the controller is made again, because the refill is decided when a
        // run starts.
        SetToday(today);
        SpinController::Reset();
        return SpinController::Instance();
    }
    // The fallback of -1 tells a missing resource from a stored count of 0.
    int Stored() { return resources->GetResourceValueInt(SpinController::SpinResourceId, -1); }
    static std::string StoredDate() {
        return engine::PlayerPrefs::GetString(SpinController::SPIN_DATE_KEY, "");
    }

    Day _today = Dec24;
};

TEST(SpinDateTest, WritesAndReadsDayDotMonthDotYear) {
    EXPECT_EQ(SpinDate::Format(Day{year{2026}, January, day{5}}), "05.01.2026");
    EXPECT_EQ(SpinDate::Format(Dec24), "24.12.2026");
    EXPECT_EQ(SpinDate::Parse("24.12.2026"), Dec24);
    // The first of January goes back over both the month and the year.
    EXPECT_EQ(SpinDate::Yesterday(Day{year{2027}, January, day{1}}),
              (Day{year{2026}, December, day{31}}));
    // Some of these have the right length and dots but still name no day: 31.02.2026 and
    // 24.13.2026 don't exist, and "-4" would pass a lenient number parser. The trailing space
    // shows that the whole text has to match.
    for (const char* bad : {"", "24.12.26", "2026-12-24", "31.02.2026", "24/12/2026", "aa.bb.cccc",
                            "24.12.2026 ", "-4.12.2026", "00.12.2026", "24.13.2026"})
        EXPECT_EQ(SpinDate::Parse(bad), std::nullopt) << bad;
}

// Each row: what the last run left (the date under "SpinDateKey", or none, and the count), the
// day of this run, then the count it gives and the date it leaves.
struct DateCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores
    // and must differ from row to row.
    const char* name;
    // With no value the key isn't written at all, which is the state of a first run.
    std::optional<std::string> storedDate;
    int storedCount;
    Day today;
    int expectedCount;
    std::string expectedDate;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class SpinRefillTest : public SpinControllerTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(SpinRefillTest, RefillsOnlyWhenTheCalendarMovesOn) {
    const DateCase& c = GetParam();
    // Date and count are stored before Restart, since the new controller takes them up as it
    // starts.
    if (c.storedDate) engine::PlayerPrefs::SetString(SpinController::SPIN_DATE_KEY, *c.storedDate);
    resources->SetResource(SpinController::SpinResourceId, c.storedCount);
    SpinController& controller = Restart(c.today);
    EXPECT_EQ(controller.CountAvailableSpins(), c.expectedCount);
    EXPECT_EQ(Stored(), c.expectedCount);
    EXPECT_EQ(StoredDate(), c.expectedDate);
    // A spin counts as free only while the day's full number is left, so a count of 2 gives false.
    EXPECT_EQ(controller.IsFreeSpin(), c.expectedCount == SpinController::MAX_COUNT_SPINS);
}

constexpr Day Dec23{year{2026}, December, day{23}};
constexpr Day Dec25{year{2026}, December, day{25}};

// A later day refills to 5, while the same day or an earlier one keeps the count. The date is
// rewritten to today in either case, even when the clock went back: 25.12.2026 becomes 24.12.2026.
// Counts outside the range are brought into it, 99 to 5 and -3 to 0, and a date that can't be read
// refills as if it were yesterday's.
INSTANTIATE_TEST_SUITE_P(
    Dates, SpinRefillTest,
    ::testing::Values(
        DateCase{"FirstRun", std::nullopt, 0, Dec24, 5, "24.12.2026"},
        DateCase{"SameDayKeepsTheCount", "24.12.2026", 2, Dec24, 2, "24.12.2026"},
        DateCase{"NoneLeftTodayStaysNone", "24.12.2026", 0, Dec24, 0, "24.12.2026"},
        DateCase{"NextDayRefills", "23.12.2026", 1, Dec24, 5, "24.12.2026"},
        DateCase{"AYearLaterRefills", "24.12.2025", 0, Dec24, 5, "24.12.2026"},
        DateCase{"NewYearRefills", "31.12.2026", 3, Day{year{2027}, January, day{1}}, 5,
                 "01.01.2027"},
        DateCase{"ClockSetBackADayKeepsTheCount", "25.12.2026", 2, Dec24, 2, "24.12.2026"},
        DateCase{"ClockSetBackYearsKeepsTheCount", "24.12.2030", 0, Dec24, 0, "24.12.2026"},
        DateCase{"UnreadableDateCountsAsYesterday", "2026-12-24", 0, Dec24, 5, "24.12.2026"},
        DateCase{"ImpossibleDateCountsAsYesterday", "31.02.2026", 1, Dec24, 5, "24.12.2026"},
        DateCase{"ADamagedHighCountGivesOneDaysSpins", "24.12.2026", 99, Dec24, 5, "24.12.2026"},
        DateCase{"ANegativeCountGivesNone", "24.12.2026", -3, Dec24, 0, "24.12.2026"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinControllerTest, SwitchingTheClockBackAndForthGivesNoSpinsOnTheSameDay) {
    // A pointer is used because each Restart makes a new controller, and the variable has to be
    // moved on to it.
    SpinController* controller = &Restart(Dec24);
    for (int i = 0; i < 5; ++i) controller->DecreaseCountAvailableSpins();
    EXPECT_EQ(controller->CountAvailableSpins(), 0);
    // The clock set back a day, in one run and the next: no refill.
    controller = &Restart(Dec23);
    EXPECT_EQ(controller->CountAvailableSpins(), 0);
    controller = &Restart(Dec23);
    // The stored date is now 23 December itself, so this run counts as the same day and keeps the
    // 0.
    EXPECT_EQ(controller->CountAvailableSpins(), 0);
    // The real next day refills.
    controller = &Restart(Dec25);
    EXPECT_EQ(controller->CountAvailableSpins(), 5);
}

TEST_F(SpinControllerTest, RefillsOncePerRunAndSurvivesRestartsWithinTheDay) {
    SpinController& controller = Restart(Dec24);
    controller.DecreaseCountAvailableSpins();
    controller.DecreaseCountAvailableSpins();
    // A day passes while the game stays open: the count waits for the next start.
    SetToday(Dec25);
    // Instance is called without a Reset, so this is still the run that began on the 24th: 5 less
    // 2 spins leaves 3, although the day has changed.
    EXPECT_EQ(SpinController::Instance().CountAvailableSpins(), 3);
    // The open game didn't write the new day, so a restart on the 24th finds its own date and
    // keeps the 3. Only a start on the 25th refills.
    EXPECT_EQ(Restart(Dec24).CountAvailableSpins(), 3);
    EXPECT_EQ(Restart(Dec25).CountAvailableSpins(), 5);
}

TEST_F(SpinControllerTest, CountsDownToZeroAndRaisesRefresh) {
    SpinController& controller = Restart(Dec24);
    int refreshed = 0;
    controller.OnRefresh.Subscribe([&] { ++refreshed; });
    // Seven calls on five spins go two past the end. The count and the stored value stop at 0
    // instead of reaching -2, yet each call raises the refresh, which gives seven.
    for (int i = 0; i < 7; ++i) controller.DecreaseCountAvailableSpins();
    EXPECT_EQ(controller.CountAvailableSpins(), 0);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(refreshed, 7);
}

TEST_F(SpinControllerTest, AnUnreadableDateIsLogged) {
    engine::PlayerPrefs::SetString(SpinController::SPIN_DATE_KEY, "garbage");
    // The capture has to exist before Restart, because the warning is written while the controller
    // starts.
    engine::LogCapture log;
    Restart(Dec24);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "unreadable \"SpinDateKey\""), 1);
}

}  // namespace
}  // namespace tripletile
