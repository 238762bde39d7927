#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"
#include "tilegame/views/CollectedView.h"
#include "tilegame/views/TripleTileBoardCell.h"

namespace tripletile {
namespace {

using engine::Vector2;

class CollectedViewTest : public engine::UIFixture {
protected:
    // A tile view with a picture label, for a tile of this kind.
    TripleTileBoardCell* Tile(int type) {
        auto* rt = Box("Tile", 0, 0, 100, 120);
        rt->SetPivot({0.5f, 0.5f});
        auto* label = rt->gameObject()->AddComponent<engine::Text>();
        auto* cell = rt->gameObject()->AddComponent<TripleTileBoardCell>();
        cell->Configure(nullptr, label, nullptr, nullptr);
        models.push_back(std::make_shared<CellGameModel>(CellIndex{0, 0}, 0, type));
        cell->Init(models.back(), {"a", "b", "c"});
        return cell;
    }
    CollectedView* Tray(Vector2 size) {
        auto* rt = Box("Tray", 0, 0, size.x, size.y);
        auto* content = Box("Content", 0, 0, 1, 1, rt);
        auto* tray = rt->gameObject()->AddComponent<CollectedView>();
        tray->Configure({{}, {100, 120}, {0.5f, 0.5f}}, content);
        tray->Init(7, nullptr);
        return tray;
    }
    std::vector<CellPtr> models;
};

TEST_F(CollectedViewTest, ContentHoldsTheCapacityAndShrinksToFit) {
    auto* tray = Tray({350, 200});
    EXPECT_EQ(tray->ContentRt()->Size(), Vector2(700, 120));
    EXPECT_FLOAT_EQ(tray->ContentRt()->LocalScale().x, 0.5f);
    // Room to spare never enlarges it.
    EXPECT_FLOAT_EQ(Tray({2000, 400})->ContentRt()->LocalScale().x, 1.0f);
}

TEST_F(CollectedViewTest, PictureIsTheKindModuloTheSpriteCount) {
    const std::pair<int, const char*> cases[] = {{0, "a"}, {2, "c"}, {3, "a"}, {7, "b"}};
    for (auto [type, picture] : cases) {
        EXPECT_EQ(Tile(type)->GetComponent<engine::Text>()->GetText(), picture) << type;
    }
}

TEST_F(CollectedViewTest, TilesSlideIntoSlotsAndCloseTheGapAfterARemoval) {
    auto* tray = Tray({700, 200});
    TripleTileBoardCell* a = Tile(0);
    TripleTileBoardCell* b = Tile(1);
    TripleTileBoardCell* c = Tile(2);
    tray->AddedCell(a, 0);
    tray->AddedCell(c, 1);
    tray->AddedCell(b, 1);  // between: the view right of it moves on
    Frames(15);
    EXPECT_EQ(a->Rect()->AnchoredPosition(), Vector2(50, 60));
    EXPECT_EQ(b->Rect()->AnchoredPosition(), Vector2(150, 60));
    EXPECT_EQ(c->Rect()->AnchoredPosition(), Vector2(250, 60));

    // Without an animator a removed view goes at once; the rest close up on the relayout.
    tray->RemoveCell(b->Model());
    Frames(1);
    ASSERT_EQ(tray->Cells().size(), 2u);
    tray->RefreshCellsPositions();
    Frames(15);
    EXPECT_EQ(c->Rect()->AnchoredPosition(), Vector2(150, 60));
    // A tile that is not in the tray removes nothing.
    tray->RemoveCell(models[1].get());
    EXPECT_EQ(tray->Cells().size(), 2u);
}

}  // namespace
}  // namespace tripletile
