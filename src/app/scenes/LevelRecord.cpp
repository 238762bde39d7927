// See LevelRecord.h.
#include "app/scenes/LevelRecord.h"

#include "framework/hints/ButtonHint.h"
#include "tilegame/logic/TripleTileGame.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {

void LevelRecord::Awake() {
    _hintSub = corvane::ButtonHint::OnAnyHintUsed().Subscribe(
        [this](const corvane::HintSO&) { ++_hints; });
}

void LevelRecord::Update() {
    // A level that ran out of space once can only be won by a continue.
    if (_continued) return;
    auto* view = GetComponent<tripletile::TripleTileGameView>();
    auto* game = view ? view->TileGame() : nullptr;
    if (game && game->GameState == corvane::GameStateType::Lose) _continued = true;
}

void LevelRecord::OnDestroy() {
    corvane::ButtonHint::OnAnyHintUsed().Unsubscribe(_hintSub);
}

}  // namespace app
