// See TripleTileSavable.h.
#include "tilegame/save/TripleTileSavable.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "tilegame/logic/TripleTileGame.h"
#include "tilegame/save/LevelStateCodec.h"

namespace tripletile {
namespace {

// The game's events keep _taken in step with the tray and ask the progress service to save; Save
// then writes State or clears the record. A resume runs the other way: Load gives a checked state,
// Resumed turns it into a level, and ReplayTray taps the tray's tiles once the game is built from
// that level. State lists only tray tiles found in _taken, so this object must be listening before
// the replay starts.
SavedTile ToSaved(const CellGameModel& cell) {
    return {cell.Index.x, cell.Index.y, cell.Layer, cell.Type};
}

}  // namespace

TripleTileSavable::TripleTileSavable(int levelNumber, corvane::LevelsProgressService* service,
                                     TripleTileGame& game, const std::vector<int>& layout)
    : ASavable(levelNumber, service), _game(game), _layout(LevelStateCodec::Fingerprint(layout)) {
    _collectSub = game.OnCollectCell.Subscribe([this](CellGameModel* cell, int) {
        // New tiles go to the end, so _taken is in order of taking. A tile that is returned and
        // taken again moves to the end.
        if (cell) _taken.push_back(cell);
    });
    _removeSub = game.OnRemoveCell.Subscribe([this](CellGameModel* cell) {
        _taken.erase(std::remove(_taken.begin(), _taken.end(), cell), _taken.end());
    });
    _returnSub = game.OnReturnCell.Subscribe([this](CellGameModel* cell, int) {
        _taken.erase(std::remove(_taken.begin(), _taken.end(), cell), _taken.end());
    });
    // A move ends when the rules let go of the touch lock: one write per move.
    _lockSub = game.OnLockedTouch.Subscribe([this](bool locked) {
        if (!locked) SaveNow();
    });
    _endSub = game.OnEndGame.Subscribe([this](corvane::GameStateType, corvane::GameEndReasonType) {
        // Set before SaveNow, so that Save sees the level as over and clears the record instead of
        // writing it.
        _ended = true;
        SaveNow();
    });
    // Continued after a loss: in play again.
    _stateSub = game.OnGameStateChanged.Subscribe([this](corvane::GameStateType state) {
        // Only an end can be undone by playing on; after Abandon the record stays cleared.
        if (state != corvane::GameStateType::Play || _abandoned) return;
        _ended = false;
        SaveNow();
    });
}

TripleTileSavable::~TripleTileSavable() {
    // The handlers capture this object while the game lives on, so each subscription made in the
    // constructor has to be ended here.
    _game.OnCollectCell.Unsubscribe(_collectSub);
    _game.OnRemoveCell.Unsubscribe(_removeSub);
    _game.OnReturnCell.Unsubscribe(_returnSub);
    _game.OnLockedTouch.Unsubscribe(_lockSub);
    _game.OnEndGame.Unsubscribe(_endSub);
    _game.OnGameStateChanged.Unsubscribe(_stateSub);
}

LevelState TripleTileSavable::State() const {
    LevelState state;
    state.level = _levelNumber;
    state.layout = _layout;
    state.kinds = _game.KindCount();
    for (const auto& cell : _game.Cells()) state.board.push_back(ToSaved(*cell));
    // The outer loop follows _taken, which gives the tray its order of taking whatever the order
    // of CollectedCells. If A, B, C were taken and the game holds B, A, C, the state lists A, B,
    // C. The stored pointers are only compared, not followed.
    for (const void* taken : _taken) {
        for (const auto& cell : _game.CollectedCells) {
            if (cell.get() == taken) state.tray.push_back(ToSaved(*cell));
        }
    }
    return state;
}

void TripleTileSavable::Save() {
    auto* service = _levelsProgressService.Get();
    if (!service) return;
    // The flags are needed besides the game's own state: after Abandon the game may still be in
    // Play, yet its record must be cleared.
    const bool inPlay = !_ended && !_abandoned && _game.GameState == corvane::GameStateType::Play;
    if (inPlay) {
        service->SetProgress(_levelNumber, LevelStateCodec::Encode(State()),
                             corvane::LevelProgressType::Started);
    } else {
        service->SetProgress(_levelNumber, "", corvane::LevelProgressType::None);
    }
}

void TripleTileSavable::SaveNow() {
    if (auto* service = _levelsProgressService.Get()) service->Save();
}

void TripleTileSavable::Abandon() {
    _abandoned = true;
    SaveNow();
}

std::optional<LevelState> TripleTileSavable::Load(int levelNumber,
                                                  corvane::LevelsProgressService* service,
                                                  const std::vector<int>& layout,
                                                  int trayCapacity) {
    // A level with no started progress is the ordinary fresh start, so it returns without a
    // warning and without a reset.
    if (!service || !service->IsExistProgress(levelNumber, corvane::LevelProgressType::Started))
        return std::nullopt;
    std::string error;
    auto state = LevelStateCodec::Decode(service->GetProgress(levelNumber).CustomData(), error);
    if (state) {
        if (auto refused = LevelStateCodec::Check(*state, levelNumber, layout, trayCapacity))
            error = *refused;
        else
            return state;
    }
    engine::Log::Warning("TripleTileSavable: level " + std::to_string(levelNumber) +
                         " not resumed (" + error + "); starting afresh");
    // The refused record is cleared so that the next start does not meet it again.
    service->ResetProgress(levelNumber);
    return std::nullopt;
}

LevelModel TripleTileSavable::Resumed(const LevelModel& level, const LevelState& state) {
    LevelModel resumed;
    resumed.m = level.m;
    // The list has the layout's form, the kind count and then three numbers per tile, with
    // DealtKinds in the same tile order. With 12 kinds and one tile of kind 5 at (2,3) on layer 0,
    // l is {12,2,3,0} and DealtKinds is {5}.
    resumed.l.assign(1, state.kinds);
    // Board tiles first, then the tray's, which the replay takes again.
    for (const auto* list : {&state.board, &state.tray}) {
        for (const auto& t : *list) {
            resumed.l.insert(resumed.l.end(), {t.x, t.y, t.layer});
            resumed.DealtKinds.push_back(t.kind);
        }
    }
    return resumed;
}

bool TripleTileSavable::ReplayTray(TripleTileGame& game, const LevelState& state) {
    for (const auto& t : state.tray) {
        CellGameModel* found = nullptr;
        for (const auto& cell : game.Cells()) {
            // The kind is compared as well as the place, so a game dealt differently from the
            // record fails here instead of filling the tray with other tiles.
            if (cell->Index == CellIndex{t.x, t.y} && cell->Layer == t.layer &&
                cell->Type == t.kind) {
                found = cell.get();
                break;
            }
        }
        const std::size_t before = game.CollectedCells.size();
        if (found) game.ClickCell(found);
        // A refused tap shows as a tray that did not grow by one. Check lets no tray with three of
        // a kind through, so a replay is not expected to complete a triple. On failure the tiles
        // already taken stay in the tray.
        if (!found || game.CollectedCells.size() != before + 1) {
            engine::Log::Error("TripleTileSavable: the tray of level " +
                               std::to_string(state.level) + " could not be rebuilt");
            return false;
        }
    }
    return true;
}

}  // namespace tripletile
