// The shuffle hint.
#include "tilegame/logic/ShuffleHint.h"

#include "engine/log/Log.h"
#include "tilegame/logic/TripleTileGame.h"

namespace tripletile {

bool ShuffleHint::CanUse(corvane::Game& g) {
    auto* game = dynamic_cast<TripleTileGame*>(&g);
    return game && game->CanShuffleChange();
}

bool ShuffleHint::Run(corvane::Game& g) {
    auto* game = dynamic_cast<TripleTileGame*>(&g);
    if (!game) {
        engine::Log::Error("ShuffleHint: the game is not a tile game");
        return false;
    }
    if (game->IsLocked() || game->GameState != corvane::GameStateType::Play ||
        !game->CanShuffleChange())
        return false;
    game->ShuffleBoard();  // not awaited: it runs on from the frame loop
    return true;
}

}  // namespace tripletile
