/*
 * Checks the life of a Game: registering modules, ending, hints, pausing, rebirth after a loss,
 * and timed delays. Fake modules and a fake hint write to one journal, so a single comparison
 * shows both which calls were made and in what order. Log lines, stored lives and event handlers
 * are the other outputs checked. TestGame opens the inherited calls to the tests and supplies the
 * hints, while the fixture holds the journal and log for longer than any game made in a test body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Task.h"
#include "engine/time/Time.h"
#include "framework/game/Game.h"
#include "framework/game/RewardResourceModule.h"

namespace corvane {
namespace {

using engine::LogLevel;
using Strings = std::vector<std::string>;

// Modules and hints that write what happens to them into one shared journal.
struct Journal {
    Strings lines;
};

class NamedModule : public IGameModule {
public:
    // Keeps a reference to the journal, which must therefore outlive the module.
    NamedModule(Journal& j, std::string name) : _j(j), _name(std::move(name)) {}
    void Stop() override { _j.lines.push_back(_name + " stop"); }
    void Pause() override { _j.lines.push_back(_name + " pause"); }
    void Resume() override { _j.lines.push_back(_name + " resume"); }
    void Destroy() override { _j.lines.push_back(_name + " destroy"); }

private:
    Journal& _j;
    std::string _name;
};
// Adds nothing but a type of its own, to tell an exact type match from a match by inheritance.
class DerivedModule : public NamedModule {
    using NamedModule::NamedModule;
};

class AlphaHint : public Hint {
public:
    AlphaHint(Journal& j, bool canUse = true) : _j(j), _canUse(canUse) {}
    std::string_view ClassName() const override { return "AlphaHint"; }
    bool Run(Game&) override {
        _j.lines.push_back("alpha run");
        return true;
    }
    bool CanUse(Game&) override { return _canUse; }
    void Destroy() override { _j.lines.push_back("alpha destroy"); }

private:
    Journal& _j;
    bool _canUse;
};

class TestGame : public Game {
public:
    TestGame(Journal& j, bool withHints = true, bool alphaCanUse = true)
        : _j(j), _withHints(withHints), _alphaCanUse(alphaCanUse) {
        // Called here because a base constructor would not reach this override. The members it
        // reads are already initialised when the body runs.
        InitHints();
    }
    using Game::Delay;
    using Game::EndGame;
    using Game::GetHint;
    using Game::LockedTouch;
    using Game::SetSavable;

protected:
    void InitHints() override {
        // Returning early leaves _hints without a value, which is a different state from an empty
        // list and has its own error message.
        if (!_withHints) return;
        _hints.emplace();
        _hints->push_back(std::make_unique<AlphaHint>(_j, _alphaCanUse));
    }

private:
    Journal& _j;
    bool _withHints;
    bool _alphaCanUse;
};

class GameTest : public engine::EngineFixture {
protected:
    engine::LogCapture log;
    Journal j;
};

TEST_F(GameTest, GetGameModuleFindsTheFirstOfExactlyThatType) {
    TestGame g(j);
    auto derived = std::make_shared<DerivedModule>(j, "derived");
    auto first = std::make_shared<NamedModule>(j, "first");
    auto second = std::make_shared<NamedModule>(j, "second");
    // Registered first on purpose: a dynamic_cast to NamedModule would accept it, and the lookup
    // below would then return the wrong module. The null entry must not upset the search either.
    g.RegistrGameModule(derived);
    g.RegistrGameModule(nullptr);
    g.RegistrGameModule(first);
    g.RegistrGameModule(second);
    EXPECT_EQ(g.GetGameModule<NamedModule>(), first.get());
    EXPECT_EQ(g.GetGameModule<DerivedModule>(), derived.get());
    EXPECT_EQ(g.GetGameModule<RewardResourceModule>(), nullptr);
}

TEST_F(GameTest, EndGameStopsModulesBeforeHandlersAndTakesALifeOnlyOnALoss) {
    struct Case {
        GameStateType state;
        Strings info;
        int lives;
    };
    const Case cases[] = {
        {GameStateType::Lose, {"endgame", "Lose"}, 4},
        {GameStateType::Win, {"endgame", "Win", "wingame", "wingame_end"}, 5},
        {GameStateType::Wrong, {"endgame", "Wrong"}, 5},
    };
    for (const auto& c : cases) {
        // Stored lives, journal and log outlive one pass. Without these resets the 4 lives left by
        // the loss would show up in the win case.
        engine::PlayerPrefs::Reset();
        j.lines.clear();
        log.Clear();
        TestGame g(j);
        g.RegistrGameModule(std::make_shared<NamedModule>(j, "a"));
        g.RegistrGameModule(std::make_shared<NamedModule>(j, "b"));
        // Reads GameState from inside the handler, to show that the new state is set before the
        // event is raised.
        g.OnEndGame.Subscribe([&](GameStateType s, GameEndReasonType r) {
            j.lines.push_back("handler " + std::string(ToString(s)) + " " +
                              std::string(ToString(r)) + " sees " +
                              std::string(ToString(g.GameState)));
        });
        g.EndGame(c.state, GameEndReasonType::LeftSteps);
        const std::string name(ToString(c.state));
        EXPECT_EQ(j.lines,
                  (Strings{"a stop", "b stop", "handler " + name + " LeftSteps sees " + name}));
        EXPECT_EQ(log.Texts(LogLevel::Info), c.info);
        // An unset "LifeHeart" reads as 5, so the loss leaves 4, while a win or a wrong ending
        // leaves 5.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("LifeHeart", 5), c.lives) << name;
    }
}

TEST_F(GameTest, EndGameTwiceRepeatsEverything) {
    TestGame g(j);
    g.RegistrGameModule(std::make_shared<NamedModule>(j, "a"));
    int ends = 0;
    g.OnEndGame.Subscribe([&](GameStateType, GameEndReasonType) { ++ends; });
    // Ending is not guarded against a repeat, so each call stops the module, raises the event and
    // takes a life: 5 - 2 = 3. Callers must see to it that a game ends once.
    g.EndGame(GameStateType::Lose, GameEndReasonType::Unknown);
    g.EndGame(GameStateType::Lose, GameEndReasonType::Unknown);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(j.lines, (Strings{"a stop", "a stop"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LifeHeart", 5), 3);
}

TEST_F(GameTest, HintLookup) {
    TestGame g(j);
    // An empty name is a silent miss, unlike an unknown one, which logs an error.
    EXPECT_EQ(g.GetHint(""), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_NE(g.GetHint("AlphaHint"), nullptr);
    EXPECT_EQ(g.GetHint("alphahint"), nullptr);
    EXPECT_TRUE(g.UseHint("AlphaHint"));
    EXPECT_EQ(j.lines, Strings{"alpha run"});

    // A lost game gives out no hints, even ones that exist. GetHint and UseHint each log the miss
    // once, hence the count of 2.
    g.GameState = GameStateType::Lose;
    log.Clear();
    EXPECT_EQ(g.GetHint("AlphaHint"), nullptr);
    EXPECT_FALSE(g.UseHint("AlphaHint"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Error use hint. Not find hint class = AlphaHint"), 2);

    TestGame none(j, false);
    log.Clear();
    EXPECT_FALSE(none.CanUseHint("AlphaHint"));
    EXPECT_EQ(log.Texts(LogLevel::Error), Strings{"Error use hint. Hints is null"});
}

TEST_F(GameTest, CanUseHintNeedsAnUnlockedGameAndTheHintsConsent) {
    // The second game's hint refuses use, so CanUseHint fails there without any lock.
    TestGame g(j), reluctant(j, true, false);
    std::vector<bool> locks;
    g.OnLockedTouch.Subscribe([&](bool l) { locks.push_back(l); });
    EXPECT_TRUE(g.CanUseHint("AlphaHint"));
    EXPECT_FALSE(reluctant.CanUseHint("AlphaHint"));
    g.LockedTouch(true);
    g.LockedTouch(true);
    EXPECT_FALSE(g.CanUseHint("AlphaHint"));
    EXPECT_TRUE(g.UseHint("AlphaHint"));  // the lock is the button's business
    g.LockedTouch(false);                 // one release undoes both raises
    EXPECT_TRUE(g.CanUseHint("AlphaHint"));
    // The event is raised on each call, even when the lock does not change.
    EXPECT_EQ(locks, (std::vector<bool>{true, true, false}));
}

TEST_F(GameTest, SetCurrentHintRaisesAlsoForAMiss) {
    TestGame g(j);
    std::vector<Hint*> selected;
    g.OnSelectHint.Subscribe([&](Hint* h) { selected.push_back(h); });
    g.SetCurrentHint("AlphaHint");
    Hint* alpha = g.CurrentHint();
    ASSERT_NE(alpha, nullptr);
    // A miss clears the earlier selection, and listeners are told with a null pointer, so handlers
    // have to accept null.
    g.SetCurrentHint("Missing");
    EXPECT_EQ(g.CurrentHint(), nullptr);
    EXPECT_EQ(selected, (std::vector<Hint*>{alpha, nullptr}));
}

TEST_F(GameTest, PauseResumeAndDestroyReachModulesThenHints) {
    TestGame g(j);
    g.RegistrGameModule(std::make_shared<NamedModule>(j, "a"));
    g.RegistrGameModule(std::make_shared<NamedModule>(j, "b"));
    int pauses = 0, resumes = 0;
    g.OnPause.Subscribe([&] { ++pauses; });
    g.OnResume.Subscribe([&] { ++resumes; });
    g.Pause();
    EXPECT_TRUE(g.IsPause());
    g.Resume();
    // Resuming a game that is already running is passed on again, so modules and listeners must
    // tolerate a repeat.
    g.Resume();
    EXPECT_FALSE(g.IsPause());
    g.Destroy();
    EXPECT_EQ(j.lines, (Strings{"a pause", "b pause", "a resume", "b resume", "a resume",
                                "b resume", "a destroy", "b destroy", "alpha destroy"}));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 2);
}

TEST_F(GameTest, RewardCompleteOnLoseRebornsAndSavesWhenAWriterIsSet) {
    // Declared before the game, which gets only its address, so that it is destroyed after it.
    struct Writer : ISavable {
        int saves = 0;
        void Save() override { ++saves; }
    } writer;
    TestGame g(j);
    int reborn = 0;
    g.OnReborn.Subscribe([&] { ++reborn; });
    g.GameState = GameStateType::Lose;
    // No writer is set yet, so this call also shows that rebirth works without saving.
    g.RewardCompleteOnLose();
    EXPECT_EQ(g.GameState, GameStateType::Play);
    EXPECT_EQ(reborn, 1);
    EXPECT_EQ(log.Texts(LogLevel::Info), Strings{"re_game"});
    g.SetSavable(&writer);
    g.RewardCompleteOnLose();
    EXPECT_EQ(writer.saves, 1);
}

TEST_F(GameTest, DurationToMilliseconds) {
    struct Case {
        float seconds;
        int ms;
    };
    // Fractions of a millisecond are cut, not rounded: 1.2345 s gives 1234. Negative durations
    // become 0, where FloatExtensions::ToMilliseconds keeps the sign, and 3e9 s is held at the
    // largest int.
    const Case cases[] = {{0.2f, 200}, {0.1f, 100}, {0.5f, 500},     {0.0009f, 0},
                          {0.0f, 0},   {-1.0f, 0},  {1.2345f, 1234}, {3e9f, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(Game::DurationToMilliseconds(c.seconds), c.ms) << c.seconds;
    EXPECT_EQ(Game::DurationToMilliseconds(std::numeric_limits<float>::quiet_NaN()), 0);
}

// The coroutine stores references, not copies, so resumedAt must live until it resumes or is
// dropped. The game is used only to obtain the delay, before the wait begins.
engine::Task WaitOn(const TestGame& g, float seconds, double& resumedAt) {
    co_await g.Delay(seconds);
    resumedAt = engine::Time::RealtimeSinceStartup();
}

TEST_F(GameTest, DelayWaitsRealTimeIgnoringTimeScaleAndEndsWithTheGame) {
    double at = -1, zero = -1, orphan = -1;
    engine::Time::SetTimeScale(0.0f);
    auto g = std::make_unique<TestGame>(j);
    WaitOn(*g, 0.0009f, zero);  // 0 ms: completes at once
    EXPECT_EQ(zero, 0.0);
    // The returned Task is discarded, yet the wait goes on and is completed later by the
    // scheduler.
    WaitOn(*g, 0.2f, at);
    auto doomed = std::make_unique<TestGame>(j);
    WaitOn(*doomed, 0.2f, orphan);
    // Destroying the game during its wait must cancel it, so orphan keeps its -1.
    doomed.reset();
    // 199 frames of 1 ms reach 0.199 s, just short of the delay. Two more pass 0.2 s, with one
    // frame to spare for rounding in the summed clock. The time scale of 0 must not hold the wait
    // back.
    for (int i = 0; i < 199; ++i) {
        engine::Time::AdvanceFrame(0.001);
        engine::RoutineScheduler::Main().Tick();
    }
    EXPECT_EQ(at, -1);
    for (int i = 0; i < 2; ++i) {
        engine::Time::AdvanceFrame(0.001);
        engine::RoutineScheduler::Main().Tick();
    }
    EXPECT_NEAR(at, 0.2, 0.0015);
    EXPECT_EQ(orphan, -1);
    // Nothing may stay queued, including the wait of the destroyed game.
    EXPECT_EQ(engine::RoutineScheduler::Main().PendingCount(), 0u);
}

}  // namespace
}  // namespace corvane
