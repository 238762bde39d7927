#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "tilegame/levelgen/LevelAudit.h"
#include "tilegame/levelgen/LevelBuilder.h"
#include "tilegame/levelgen/LevelRecord.h"
#include "tilegame/levelgen/ShapeLibrary.h"

namespace tripletile {
namespace {

TEST(LevelBuilderTest, EveryFigureAndStyleGivesAShippableLayout) {
    const std::vector<LayerStyle> styles = {LayerStyle::Pyramid, LayerStyle::Offset,
                                            LayerStyle::Shift, LayerStyle::Stack,
                                            LayerStyle::StackInner};
    for (const Shape& shape : ShapeLibrary::All()) {
        for (LayerStyle style : styles) {
            LevelPlan plan;
            plan.targetTiles = 150;
            plan.kinds = 12;
            plan.upperLayers.assign(5, style);
            const BuiltLevel level = LevelBuilder::Build(shape, plan);
            const LevelAuditResult audit =
                LevelAudit::Check(LevelRecord::ToLayout(level.kinds, level.tiles));
            EXPECT_TRUE(audit.Ok()) << shape.name << " " << static_cast<int>(style) << ": "
                                    << (audit.errors.empty() ? "" : audit.errors.front());
            EXPECT_TRUE(audit.warnings.empty()) << shape.name;
            EXPECT_GE(level.tiles.size(), 9u) << shape.name;
            EXPECT_LE(level.tiles.size(), 150u) << shape.name;
            EXPECT_LE(level.layers, 6) << shape.name;
        }
    }
}

TEST(LevelBuilderTest, StackHidesEachTileAndCutsKeepToTheTarget) {
    const Shape* square = ShapeLibrary::Find("square");
    ASSERT_NE(square, nullptr);
    LevelPlan plan;
    plan.targetTiles = 30;
    plan.kinds = 9;
    plan.upperLayers = {LayerStyle::Stack, LayerStyle::Stack, LayerStyle::Stack};
    const BuiltLevel level = LevelBuilder::Build(*square, plan);
    // Three layers of nine right on top of each other; the fourth has room for three, is cut
    // to its centre ring (the one middle tile) and loses it again to the trim to triples.
    ASSERT_EQ(level.tiles.size(), 27u);
    EXPECT_EQ(level.layers, 3);
    EXPECT_EQ(level.kinds, 9);
    std::set<std::tuple<int, int>> bottom;
    for (const TilePlace& t : level.tiles) {
        if (t.layer == 0) bottom.insert({t.x, t.y});
    }
    for (const TilePlace& t : level.tiles) {
        EXPECT_TRUE(bottom.contains({t.x, t.y})) << t.x << "," << t.y;
    }
    // Kinds never exceed the triples on the board.
    plan.kinds = 40;
    EXPECT_EQ(LevelBuilder::Build(*square, plan).kinds, 9);
}

}  // namespace
}  // namespace tripletile
