/*
 * Steps the scroll motion on its own, without UI objects, at a fixed 60 frames a second. A drag
 * sets the position and builds up speed, and after release the steps either coast to rest or pull
 * the content back to the nearest end. Bounds have to be set first, because the expected resting
 * places depend on them.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollPhysics.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Drags at a steady speed for some frames, as a finger would.
void Fling(ScrollPhysics& p, float unitsPerSecond, int frames) {
    // DragTo gets the whole distance since the drag began, not the step of one frame: at 1500
    // units a second it runs 25, 50, 75 and so on. Stepping between the moves gives the physics
    // time to measure a speed.
    p.BeginDrag();
    for (int i = 1; i <= frames; ++i) {
        p.DragTo(unitsPerSecond * kFrame * static_cast<float>(i));
        p.Step(kFrame);
    }
    p.EndDrag();
}

// The limit, 20 seconds of frames, keeps a motion that never settles from hanging the test; the
// return value then equals the limit.
int StepUntilSettled(ScrollPhysics& p, int limit = 1200) {
    int frames = 0;
    while (!p.Settled() && frames < limit) {
        p.Step(kFrame);
        ++frames;
    }
    return frames;
}

TEST(ScrollPhysicsTest, AFlingCoastsOnSlowsDownAndComesToRest) {
    ScrollPhysics p;
    p.SetBounds(5000, 500);
    Fling(p, 1500, 10);
    float released = p.Position();
    EXPECT_GT(p.Velocity(), 1000.0f);
    int frames = StepUntilSettled(p);
    EXPECT_LT(frames, 1200);
    EXPECT_TRUE(p.Settled());
    EXPECT_GT(p.Position(), released + 300.0f);  // it coasted
    EXPECT_LE(p.Position(), 5000.0f);
    EXPECT_FALSE(p.Step(kFrame));  // at rest: nothing moves, nothing to redraw
}

TEST(ScrollPhysicsTest, PastEitherEndTheContentResistsThenSpringsBackExactly) {
    struct Case {
        const char* name;
        float max;
        float pull;
        float restsAt;
    };
    for (const Case c :
         {Case{"above the top", 1000, -300, 0}, Case{"below the end", 1000, 1400, 1000},
          Case{"content shorter than the view", 0, 200, 0},
          Case{"a fling into the end", 1000, 900, 1000}}) {
        ScrollPhysics p;
        p.SetBounds(c.max, 500);
        p.BeginDrag();
        p.DragTo(c.pull);
        // This is how far the content really went past the nearer end. For a pull to 1400 with an
        // end at 1000 it must lie between 0 and 400.
        float over = c.pull < 0 ? -p.Position() : p.Position() - c.max;
        if (c.pull < 0 || c.pull > c.max) {
            EXPECT_GT(over, 0.0f) << c.name;
            EXPECT_LT(over, std::abs(c.pull < 0 ? c.pull : c.pull - c.max)) << c.name;  // resisted
        }
        p.Step(kFrame);
        p.EndDrag();
        // The value 900 marks the case that gets a fling, so changing that number in the table
        // would also drop the fling.
        if (c.pull == 900) Fling(p, 6000, 5);
        StepUntilSettled(p);
        EXPECT_TRUE(p.Settled()) << c.name;
        EXPECT_FLOAT_EQ(p.Position(), c.restsAt) << c.name;
    }
}

TEST(ScrollPhysicsTest, StopCatchesACoastingListAndWithoutInertiaItStopsAtRelease) {
    ScrollPhysics p;
    p.SetBounds(5000, 500);
    Fling(p, 1500, 10);
    p.Stop();
    // Step returns whether anything still moves, so false right after Stop means no speed is left
    // over.
    EXPECT_FALSE(p.Step(kFrame));
    ScrollPhysics still;
    still.SetBounds(5000, 500);
    still.SetInertia(false);
    Fling(still, 1500, 10);
    float at = still.Position();
    StepUntilSettled(still);
    // The release point, about 250, is well inside the bounds, so no spring pulls on it and the
    // position must stay as it was.
    EXPECT_FLOAT_EQ(still.Position(), at);
}

}  // namespace
}  // namespace engine
