// The back hint.
#include "tilegame/logic/BackHint.h"

#include "engine/log/Log.h"
#include "tilegame/logic/TripleTileGame.h"

namespace tripletile {

// Both calls cast to the tile game and pass on its undo answers; for another game both return
// false, and only Run logs an error.
bool BackHint::CanUse(corvane::Game& g) {
    auto* game = dynamic_cast<TripleTileGame*>(&g);
    return game && game->CanUndo();
}

bool BackHint::Run(corvane::Game& g) {
    auto* game = dynamic_cast<TripleTileGame*>(&g);
    if (!game) {
        engine::Log::Error("BackHint: the game is not a tile game");
        return false;
    }
    return game->UndoLastMove();
}

}  // namespace tripletile
