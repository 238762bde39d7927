// A tile game of a given layout on a board view inside a UI fixture; each test fixture gives
// the view its own tile template and calls Init.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "engine/ui/UIFixture.h"
#include "tilegame/logic/LevelModel.h"
#include "tilegame/logic/TripleTileGame.h"
#include "tilegame/views/TripleTileBoardView.h"

namespace tripletile {

class BoardViewFixture : public engine::UIFixture {
protected:
    // Deals `layout` with two kinds of picture under `seed` and puts a board view in the box.
    void StartBoard(std::vector<int> layout, std::uint64_t seed, float x, float y) {
        engine::Random::Seed(seed);
        LevelModel level;
        level.l = std::move(layout);
        config.Sprites = {"a", "b"};
        game = std::make_unique<TripleTileGame>(std::move(level), config, nullptr);
        board = Box("Board", x, y, 10, 10)->gameObject()->AddComponent<TripleTileBoardView>();
    }
    void TearDown() override {
        board->Unsubscribe();
        game.reset();
        UIFixture::TearDown();
    }

    TripleTileGameConfig config;
    std::unique_ptr<TripleTileGame> game;
    TripleTileBoardView* board = nullptr;
};

}  // namespace tripletile
