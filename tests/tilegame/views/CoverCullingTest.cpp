#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tilegame/views/CoverCulling.h"

namespace tripletile {
namespace {

using engine::Rect;

// Tiles of 100 with a shadow reaching 10 beyond the sides and 18 below, corners of 20.
const CoverShape kShape{.overhang = {.left = 10, .top = 10, .right = 10, .bottom = 18},
                        .cornerRadius = 20,
                        .margin = 2};

CoverBox Tile(float x, float y, bool covers = true, bool cullable = true) {
    return {Rect{x, y, 100, 100}, covers, cullable};
}

TEST(CoverCullingTest, ATileIsLeftOutOnlyWhenEverythingItDrawsIsUnderOpaqueMiddles) {
    struct Case {
        std::string what;
        std::vector<CoverBox> boxes;  // the first is the one asked about
        bool hidden;
    };
    const std::vector<Case> cases = {
        {"alone", {Tile(0, 0)}, false},
        {"one tile exactly above: its shadow still shows", {Tile(0, 0), Tile(0, 0)}, false},
        {"a wide slab above covers it and its shadow",
         {Tile(0, 0), {Rect{-60, -80, 220, 250}, true, true}},
         true},
        {"the slab drawn first covers nothing",
         {{Rect{-60, -80, 220, 250}, true, true}, Tile(0, 0)},
         false},
        {"a see-through or moving slab hides nothing",
         {Tile(0, 0), {Rect{-60, -80, 220, 250}, false, true}},
         false},
        {"a lamp-marked tile is always drawn",
         {Tile(0, 0, true, false), {Rect{-60, -80, 220, 250}, true, true}},
         false},
        // Four tiles on the half grid around it: where their round corners meet it shows.
        {"four around, corners meet over it",
         {Tile(0, 0), Tile(-50, -50), Tile(50, -50), Tile(-50, 50), Tile(50, 50)},
         false},
        // Six in two overlapping rows of three, each overlapping the next by half: their
        // middles overlap past every corner, and they reach past its shadow.
        {"overlapping rows reach past every corner",
         {Tile(0, 0), Tile(-60, -60), Tile(-10, -60), Tile(40, -60), Tile(-60, 20), Tile(-10, 20),
          Tile(40, 20)},
         true},
    };
    for (const Case& c : cases) {
        std::vector<bool> hidden = CoverCulling::Hidden(c.boxes, kShape);
        ASSERT_EQ(hidden.size(), c.boxes.size()) << c.what;
        EXPECT_EQ(hidden[0], c.hidden) << c.what;
        EXPECT_FALSE(hidden.back()) << c.what << ": the top one is drawn";
    }
}

TEST(CoverCullingTest, CoveredNeedsTheUnionWithoutAGap) {
    const Rect target{0, 0, 100, 100};
    EXPECT_TRUE(CoverCulling::Covered(target, {Rect{-1, -1, 51, 102}, Rect{50, -1, 51, 102}}));
    EXPECT_FALSE(CoverCulling::Covered(target, {Rect{-1, -1, 50, 102}, Rect{51, -1, 51, 102}}));
    EXPECT_FALSE(CoverCulling::Covered(target, {}));
    EXPECT_TRUE(CoverCulling::Covered(target, {Rect{-5, -5, 110, 110}}));
}

}  // namespace
}  // namespace tripletile
