#include <gtest/gtest.h>

#include <cmath>

#include "engine/random/Random.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIImage.h"
#include "tilegame/views/RectBoardExtensions.h"
#include "tilegame/views/TripleTileBoardView.h"

namespace tripletile {
namespace {

using engine::Vector2;

// A board of six tiles: four in a square, one beside them, and one on top of the square.
class TripleTileBoardViewTest : public engine::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::Random::Seed(3);
        LevelModel level;
        level.l = {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 2, 0, 4, 0, 0, 1, 1, 1};
        config.Sprites = {"a", "b"};
        game = std::make_unique<TripleTileGame>(std::move(level), config, nullptr);
        auto* rt = Box("Board", 0, 0, 10, 10);
        board = rt->gameObject()->AddComponent<TripleTileBoardView>();
        board->SetCellPrefab({[](engine::GameObject& o) {
                                  auto* glow = engine::RectTransform::Create("Glow", &o);
                                  glow->gameObject()->AddComponent<engine::UIImage>();
                                  o.AddComponent<TripleTileBoardCell>()->Configure(
                                      nullptr, nullptr, nullptr,
                                      glow->gameObject()->GetComponent<engine::UIImage>());
                              },
                              {100, 100},
                              {0.5f, 0.5f}});
        board->Init(*game, config);
    }
    void TearDown() override {
        board->Unsubscribe();
        game.reset();
        UIFixture::TearDown();
    }
    TripleTileBoardCell* ViewAt(int x, int y) {
        for (const auto& tile : game->Cells()) {
            if (tile->Index.x == x && tile->Index.y == y) return board->GetCell(tile.get());
        }
        return nullptr;
    }

    TripleTileGameConfig config;
    std::unique_ptr<TripleTileGame> game;
    TripleTileBoardView* board = nullptr;
};

TEST_F(TripleTileBoardViewTest, TilesSitOnTheHalfGridAndTheBoardSpansThem) {
    ASSERT_EQ(board->Cells().size(), 6u);
    EXPECT_EQ(ViewAt(2, 2)->Rect()->AnchoredPosition(), Vector2(150, 150));
    EXPECT_EQ(ViewAt(1, 1)->Rect()->AnchoredPosition(), Vector2(100, 100));
    EXPECT_EQ(board->GetComponent<engine::RectTransform>()->Size(), Vector2(300, 200));
    // The covering tile is drawn last.
    auto* parent = board->gameObject();
    EXPECT_EQ(parent->Child(parent->ChildCount() - 1), ViewAt(1, 1)->gameObject());
}

TEST_F(TripleTileBoardViewTest, LampMarksOnlyThePickedTilesAndATapClearsTheMark) {
    TripleTileBoardCell* top = ViewAt(1, 1);
    game->OnLampHint.Invoke({top->Model()});
    EXPECT_TRUE(top->IsHighlighted());
    EXPECT_FALSE(ViewAt(0, 0)->IsHighlighted());
    game->OnLampHint.Invoke({ViewAt(0, 0)->Model()});
    EXPECT_FALSE(top->IsHighlighted());
    EXPECT_TRUE(ViewAt(0, 0)->IsHighlighted());
    ViewAt(0, 0)->OnClick();  // covered: the rules ignore it, the mark goes
    EXPECT_FALSE(ViewAt(0, 0)->IsHighlighted());
}

TEST_F(TripleTileBoardViewTest, ScatterThrowsEveryTileTwoToFourTimesFurtherFromTheCentre) {
    board->OnPreShuffle();
    Frames(31);
    Vector2 centre{150, 100};
    for (const auto& tile : game->Cells()) {
        Vector2 before = RectBoardExtensions::GetCellPosition(
            {100, 100}, {0.5f, 0.5f}, {float(tile->Index.x), float(tile->Index.y)}, 0, 0.5f, 0.5f);
        Vector2 after = board->GetCell(tile.get())->Rect()->AnchoredPosition();
        float d0 = (before - centre).Length(), d1 = (after - centre).Length();
        EXPECT_GE(d1 / d0, 2.0f - 1e-3f);
        EXPECT_LE(d1 / d0, 4.0f + 1e-3f);
    }
}

TEST_F(TripleTileBoardViewTest, ATapDuringTheLockIsHeldAndMadeWhenTheLockLifts) {
    auto shuffle = game->ShuffleBoard();
    Frames(40);  // the tiles have their new places; the lock holds a while longer
    ASSERT_TRUE(game->IsLocked());
    TripleTileBoardCell* top = ViewAt(1, 1);
    ASSERT_NE(top, nullptr);
    CellGameModel* tapped = top->Model();
    top->OnClick();
    EXPECT_EQ(board->HeldTap(), tapped);
    EXPECT_TRUE(game->CollectedCells.empty());
    Frames(40);
    ASSERT_FALSE(game->IsLocked());
    EXPECT_EQ(board->HeldTap(), nullptr);
    ASSERT_EQ(game->CollectedCells.size(), 1u);
    EXPECT_EQ(game->CollectedCells[0].get(), tapped);
}

TEST_F(TripleTileBoardViewTest, ATapWithNoLockIsMadeAtOnce) {
    ViewAt(1, 1)->OnClick();
    EXPECT_EQ(board->HeldTap(), nullptr);
    EXPECT_EQ(game->CollectedCells.size(), 1u);
}

}  // namespace
}  // namespace tripletile
