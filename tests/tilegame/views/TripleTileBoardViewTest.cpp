#include <gtest/gtest.h>

#include <cmath>

#include "BoardViewFixture.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "tilegame/views/RectBoardExtensions.h"
#include "tilegame/views/TripleTileBoardView.h"

namespace tripletile {
namespace {

using engine::Vector2;

// A board of six tiles: four in a square, one beside them, and one on top of the square.
class TripleTileBoardViewTest : public BoardViewFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        StartBoard({2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 2, 0, 4, 0, 0, 1, 1, 1}, 3, 0, 0);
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
    TripleTileBoardCell* ViewAt(int x, int y) {
        for (const auto& tile : game->Cells()) {
            if (tile->Index.x == x && tile->Index.y == y) return board->GetCell(tile.get());
        }
        return nullptr;
    }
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

// Three stacks of two tiles, each tile drawing only inside its rectangle, so a tile right
// under another is wholly hidden.
class BoardCullingTest : public BoardViewFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        StartBoard({2, 0, 0, 0, 0, 0, 1, 4, 0, 0, 4, 0, 1, 8, 0, 0, 8, 0, 1}, 5, 0, 0);
        CellTemplate cell{[](engine::GameObject& o) {
                              o.AddComponent<engine::UIImage>();
                              auto* glow = engine::RectTransform::Create("Glow", &o);
                              glow->gameObject()->AddComponent<engine::UIImage>();
                              o.AddComponent<TripleTileBoardCell>()->Configure(
                                  nullptr, nullptr, nullptr,
                                  glow->gameObject()->GetComponent<engine::UIImage>());
                          },
                          {100, 100},
                          {0.5f, 0.5f}};
        cell.cover = CoverShape{.overhang = {-10, -10, -10, -10}, .cornerRadius = 0, .margin = 0};
        board->SetCellPrefab(cell);
        board->Init(*game, config);
        Frame();
    }
    TripleTileBoardCell* ViewAt(int x, int layer) {
        for (const auto& tile : game->Cells()) {
            if (tile->Index.x == x && tile->Layer == layer) return board->GetCell(tile.get());
        }
        return nullptr;
    }
    // Which tiles are left out, lower tiles of the stacks at 0, 4, 8 then the upper ones.
    std::vector<bool> Culled() {
        std::vector<bool> out;
        for (int layer : {0, 1})
            for (int x : {0, 4, 8}) out.push_back(ViewAt(x, layer)->Rect()->IsCulled());
        return out;
    }
};

using Flags = std::vector<bool>;

TEST_F(BoardCullingTest, TilesRightUnderOthersAreLeftOutUntilTheyShow) {
    EXPECT_EQ(Culled(), (Flags{true, true, true, false, false, false}));

    // A tile in flight uncovers the one under it on the frame it moves.
    auto* top = ViewAt(0, 1)->Rect();
    engine::Tweens::MoveAnchored(top, top->AnchoredPosition() + Vector2(0, 300), 0.5f);
    Frame();
    EXPECT_EQ(Culled(), (Flags{false, true, true, false, false, false}));
    Frames(40);  // landed elsewhere: still uncovered
    EXPECT_FALSE(ViewAt(0, 0)->Rect()->IsCulled());

    // A lamp-marked tile draws its glow beyond itself.
    game->OnLampHint.Invoke({ViewAt(4, 0)->Model()});
    Frame();
    EXPECT_FALSE(ViewAt(4, 0)->Rect()->IsCulled());
    game->OnLampHint.Invoke({});
    Frame();
    EXPECT_TRUE(ViewAt(4, 0)->Rect()->IsCulled());
}

TEST_F(BoardCullingTest, AShuffleScatterUncoversTheStacksItPullsApart) {
    board->OnPreShuffle();
    Frames(31);
    // Each tile flies its own distance from the centre: the outer stacks come apart; the
    // middle one sits on the centre and stays stacked.
    EXPECT_EQ(Culled(), (Flags{false, true, false, false, false, false}));
}

TEST_F(BoardCullingTest, AFadingBoardOrAResizeThatShrinksTheMarginsDrawsEverything) {
    auto* group = board->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    Frame();
    EXPECT_EQ(Culled(), Flags(6, false));
    group->SetAlpha(1.0f);
    Frame();
    EXPECT_EQ(Culled(), (Flags{true, true, true, false, false, false}));
    // At half the size the soft edges are wider than what hides them here: decided again at
    // once, with no other change asking for a repaint.
    board->GetComponent<engine::RectTransform>()->SetLocalScale({0.5f, 0.5f});
    Frame();
    EXPECT_EQ(Culled(), Flags(6, false));
}

}  // namespace
}  // namespace tripletile
