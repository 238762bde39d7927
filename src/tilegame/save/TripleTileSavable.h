// Keeps a level in progress in its progress record, so that quitting, a crash or a kill mid-level
// loses nothing: the board, the tray in the order it was taken and the dealt kinds are written
// after every move, and the record is cleared when the level ends or is left. Resuming builds the
// level from a checked record and replays the tray's taps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "framework/services/progress/ASavable.h"
#include "tilegame/logic/LevelModel.h"
#include "tilegame/save/LevelState.h"

namespace tripletile {

class TripleTileGame;
struct TripleTileGameConfig;

class TripleTileSavable : public corvane::ASavable {
public:
    // The game must outlive this object. `layout` is the level's layout record ("l").
    TripleTileSavable(int levelNumber, corvane::LevelsProgressService* service,
                      TripleTileGame& game, const std::vector<int>& layout);
    ~TripleTileSavable() override;

    // Into the record: the state while the level is played, nothing once it ended or was left.
    void Save() override;
    // The level was left (the home button): it must not be resumed.
    void Abandon();
    LevelState State() const;

    // The saved state of this level when it can be resumed on `layout`; a refused record is
    // logged and cleared.
    static std::optional<LevelState> Load(int levelNumber, corvane::LevelsProgressService* service,
                                          const std::vector<int>& layout, int trayCapacity);
    // The level to build for a resume: only the tiles still in play, with their kinds.
    static LevelModel Resumed(const LevelModel& level, const LevelState& state);
    // Takes the tray's tiles from the board again, in the order they were first taken. False
    // when a tap was refused (the game then differs from the record).
    static bool ReplayTray(TripleTileGame& game, const LevelState& state);

private:
    void SaveNow();

    TripleTileGame& _game;
    std::string _layout;
    std::vector<const void*> _taken;
    bool _ended = false;
    bool _abandoned = false;
    engine::SubscriptionId _collectSub = 0, _removeSub = 0, _lockSub = 0, _endSub = 0,
                           _stateSub = 0, _returnSub = 0;
};

}  // namespace tripletile
