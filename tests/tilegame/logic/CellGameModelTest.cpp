/*
 * Checks the tile model on its own, without a board: when its three events are raised and how
 * CompareTo orders tiles for sorting. The subscribers read the cell back during the callback, so
 * the recorded values show what was already stored when the event went out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tilegame/logic/CellGameModel.h"

namespace tripletile {
namespace {

TEST(CellGameModelTest, EventsFireOnlyOnChangeAndAfterTheNewValueIsStored) {
    CellGameModel cell({3, 4}, 1, 2);
    std::vector<bool> seenAvailable;
    std::vector<CellIndex> seenIndex;
    std::vector<CellGameModel*> clicked;
    cell.OnChangeAvailable.Subscribe([&] { seenAvailable.push_back(cell.IsAvailable()); });
    cell.OnChangeIndex.Subscribe([&] { seenIndex.push_back(cell.Index); });
    cell.OnClick.Subscribe([&](CellGameModel* c) { clicked.push_back(c); });

    cell.SetAvailable(false);  // starts false: no change
    cell.SetAvailable(true);
    cell.SetAvailable(true);
    cell.SetAvailable(false);
    // Four calls leave two entries, because the first false and the second true repeat the stored
    // value.
    EXPECT_EQ(seenAvailable, (std::vector<bool>{true, false}));

    cell.ChangeIndex({5, 6});
    cell.ChangeIndex({5, 6});  // raised on every reassignment, equal or not
    EXPECT_EQ(seenIndex, (std::vector<CellIndex>{{5, 6}, {5, 6}}));

    cell.Click();
    EXPECT_EQ(clicked, std::vector<CellGameModel*>{&cell});
}

TEST(CellGameModelTest, CompareToOrdersByLayerThenHigherRowFirstIgnoringColumns) {
    struct Case {
        int layer, x, y;
        int otherLayer, otherX, otherY;
        int expected;
    };
    // The layer decides before the row: layer 1, row 0 still comes after layer 0, row 9. Columns 0
    // and 8 in the same row tie at 0.
    const Case cases[] = {
        {1, 0, 0, 0, 0, 9, 1}, {0, 0, 9, 1, 0, 0, -1}, {0, 0, 4, 0, 0, 0, -1},
        {0, 0, 0, 0, 0, 4, 1}, {0, 0, 2, 0, 8, 2, 0},  {-1, 0, 0, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        CellGameModel a({c.x, c.y}, c.layer), b({c.otherX, c.otherY}, c.otherLayer);
        EXPECT_EQ(a.CompareTo(&b), c.expected)
            << c.layer << "," << c.x << "," << c.y << " vs " << c.otherLayer << "," << c.otherX
            << "," << c.otherY;
    }
    CellGameModel a({0, 0}, 0);
    // Any tile compares as greater than null.
    EXPECT_EQ(a.CompareTo(nullptr), 1);
}

TEST(CellGameModelTest, SortingPutsLowerLayersAndHigherRowsFirst) {
    CellGameModel top({0, 0}, 1), bottomLow({0, 0}, 0), bottomHigh({0, 4}, 0);
    std::vector<CellGameModel*> cells = {&top, &bottomLow, &bottomHigh};
    // CompareTo ties tiles that share layer and row, so a stable sort is what keeps those in their
    // given order.
    std::stable_sort(cells.begin(), cells.end(),
                     [](auto* a, auto* b) { return a->CompareTo(b) < 0; });
    EXPECT_EQ(cells, (std::vector<CellGameModel*>{&bottomHigh, &bottomLow, &top}));
}

}  // namespace
}  // namespace tripletile
