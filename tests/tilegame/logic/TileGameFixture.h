// Shared fixture for the rules tests: builds boards with chosen kinds, taps by kind, drives real
// time frame by frame and records which events fired, with what, and when.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tilegame/logic/TripleTileGame.h"

namespace tripletile::testsupport {

// One tile: place, layer and kind as a letter ('A' is kind 0).
struct TileSpec {
    int x, y, layer;
    char kind;
};

inline char KindLetter(const CellGameModel* cell) {
    return cell ? static_cast<char>('A' + cell->Type) : '-';
}

// Records the game's events as short texts with the real time (ms) they fired at.
class SignalWatcher {
public:
    explicit SignalWatcher(TripleTileGame& game) {
        game.OnCollectCell.Subscribe([this](CellGameModel* c, int i) {
            Add(c ? std::string("collect ") + KindLetter(c) + "@" + std::to_string(i)
                  : std::string("collect null"));
        });
        game.OnRemoveCell.Subscribe(
            [this](CellGameModel* c) { Add(std::string("remove ") + KindLetter(c)); });
        game.OnRefreshCellsOrders.Subscribe([this](const std::vector<CellPtr>&) { Add("orders"); });
        game.OnPreShuffle.Subscribe([this] { Add("preshuffle"); });
        game.OnGameStateChanged.Subscribe([this](corvane::GameStateType s) {
            Add("changed " + std::string(corvane::ToString(s)));
        });
        game.OnLockedTouch.Subscribe([this](bool on) { Add(on ? "lock" : "unlock"); });
        game.OnEndGame.Subscribe([this](corvane::GameStateType s, corvane::GameEndReasonType r) {
            Add("end " + std::string(corvane::ToString(s)) + " " +
                std::string(corvane::ToString(r)));
        });
        game.OnResume.Subscribe([this] { Add("resume"); });
        game.OnLampHint.Subscribe([this](const std::vector<CellGameModel*>& cells) {
            std::string text = "lamp";
            for (auto* c : cells) text += std::string(" ") + KindLetter(c);
            Add(text);
        });
    }

    std::vector<std::string> texts;
    std::vector<double> times;

    void Clear() {
        texts.clear();
        times.clear();
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& t : texts) n += t == text ? 1 : 0;
        return n;
    }
    // Time of the first signal with this text, or -1.
    double TimeOf(const std::string& text) const {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == text) return times[i];
        }
        return -1;
    }

private:
    void Add(std::string text) {
        texts.push_back(std::move(text));
        times.push_back(engine::Time::RealtimeSinceStartup() * 1000.0);
    }
};

class TileGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::PlayerPrefs::Reset();
        engine::Random::Seed(7);
    }
    void TearDown() override {
        watch.reset();
        game.reset();
        engine::RoutineScheduler::Main().CancelAll();
        engine::Time::Reset();
        engine::PlayerPrefs::Reset();
    }

    // Starts a game on these tiles (kinds assigned after the deal, so tests choose them).
    TripleTileGame& Start(const std::vector<TileSpec>& tiles) {
        LevelModel level;
        char top = 'A';
        level.l = {0};
        for (const auto& t : tiles) {
            level.l.insert(level.l.end(), {t.x, t.y, t.layer});
            top = std::max(top, t.kind);
        }
        level.l[0] = top - 'A' + 1;
        layersCount = 0;
        for (const auto& t : tiles) layersCount = std::max(layersCount, t.layer);
        game = std::make_unique<TripleTileGame>(std::move(level), config, nullptr);
        for (const auto& t : tiles) Find(t.x, t.y, t.layer)->Type = t.kind - 'A';
        watch = std::make_unique<SignalWatcher>(*game);
        return *game;
    }

    // Bottom tiles side by side, all free, of the given kinds.
    static std::vector<TileSpec> Row(const std::string& kinds) {
        std::vector<TileSpec> tiles;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            tiles.push_back({static_cast<int>(2 * i), 0, 0, kinds[i]});
        }
        return tiles;
    }

    CellGameModel* Find(int x, int y, int layer) const {
        for (const auto& c : game->Cells()) {
            if (c->Index.x == x && c->Index.y == y && c->Layer == layer) return c.get();
        }
        return nullptr;
    }

    // Taps the first free board tile of this kind through its OnClick, as the board would.
    void Tap(char kind) {
        for (const auto& c : game->Cells()) {
            if (c->IsAvailable() && KindLetter(c.get()) == kind) {
                c->Click();
                return;
            }
        }
        ADD_FAILURE() << "no free tile of kind " << kind;
    }

    // Real time in frames of one millisecond.
    static void Advance(double seconds) {
        int frames = static_cast<int>(std::lround(seconds * 1000.0));
        for (int i = 0; i < frames; ++i) {
            engine::Time::AdvanceFrame(0.001);
            engine::RoutineScheduler::Main().Tick();
        }
    }

    // The free-tile test as the rules describe it: a scan of every higher layer up to the
    // highest layer at the start, for tiles within one step.
    bool ScanFree(const CellGameModel& cell) const {
        for (int layer = cell.Layer + 1; layer <= layersCount; ++layer) {
            for (const auto& t : game->Cells()) {
                if (t.get() != &cell && t->Layer == layer &&
                    std::abs(static_cast<long long>(t->Index.x) - cell.Index.x) <= 1 &&
                    std::abs(static_cast<long long>(t->Index.y) - cell.Index.y) <= 1) {
                    return false;
                }
            }
        }
        return true;
    }
    // Every board tile whose availability differs from the scan, as "x,y,layer".
    std::vector<std::string> AvailabilityMismatches() const {
        std::vector<std::string> wrong;
        for (const auto& c : game->Cells()) {
            if (c->IsAvailable() != ScanFree(*c)) {
                wrong.push_back(std::to_string(c->Index.x) + "," + std::to_string(c->Index.y) +
                                "," + std::to_string(c->Layer));
            }
        }
        return wrong;
    }

    std::string Tray() const {
        std::string s;
        for (const auto& c : game->CollectedCells) s += KindLetter(c.get());
        return s;
    }

    engine::LogCapture quiet;  // keeps the rules' log lines off the console
    TripleTileGameConfig config;
    std::unique_ptr<TripleTileGame> game;
    std::unique_ptr<SignalWatcher> watch;
    int layersCount = 0;
};

}  // namespace tripletile::testsupport
