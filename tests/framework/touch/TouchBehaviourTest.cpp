/*
 * Sends made-up pointer presses, moves and releases through the shared InputRouter and checks
 * which steps the touch components report. Element builds a component whose four events append
 * text such as "began1" to the fixture's steps vector; Down, Move and Up then feed the router, and
 * the test compares steps with the expected order. The router outlives a single table row, so the
 * interruption test resets it and clears steps before each one. The gesture test keeps one
 * component for its whole table and collects swipe directions instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/ui/UIFixture.h"
#include "framework/touch/GestureControl.h"
#include "framework/touch/TouchBehaviour.h"

namespace corvane {
namespace {

using engine::InputRouter;

class TouchBehaviourTest : public engine::UIFixture {
protected:
    // A 200 x 200 element at (100, 100) that writes its steps into `steps`.
    template <typename T = TouchBehaviour>
    T* Element(TouchType type = TouchType::POINTER_UP) {
        // The panel spans 100 to 300 on both axes, so presses such as (150, 150) and (200, 200)
        // land inside it.
        auto* touch = Panel("Touch", 100, 100, 200, 200)->gameObject()->AddComponent<T>();
        touch->SetTouchType(type);
        // add returns the real handler: the outer call fixes the step name, the inner one appends
        // it with the pointer id. The name is kept as a bare pointer, so pass string literals,
        // which outlive the subscription.
        auto add = [this](const char* what) {
            return [this, what](const engine::PointerEventData& e) {
                steps.push_back(std::string(what) + std::to_string(e.pointerId));
            };
        };
        touch->OnTouchedBeganEvent.Subscribe(add("began"));
        touch->OnTouchedMovedEvent.Subscribe(add("moved"));
        touch->OnTouchedEndedEvent.Subscribe(add("ended"));
        touch->OnTouchedCancelEvent.Subscribe(add("cancel"));
        return touch;
    }
    static void Down(std::int64_t id, engine::Vector2 p) { InputRouter::Main().PointerDown(id, p); }
    static void Move(std::int64_t id, engine::Vector2 p) { InputRouter::Main().PointerMove(id, p); }
    static void Up(std::int64_t id, engine::Vector2 p) { InputRouter::Main().PointerUp(id, p); }
    std::vector<std::string> steps;
};

TEST_F(TouchBehaviourTest, FollowsOnlyTheFirstFinger) {
    TouchBehaviour* touch = Element();
    Down(1, {150, 150});
    // The second finger lands inside the element while the first still holds it. Its press, move
    // and release must leave no step, and pointer 1 must remain the followed one.
    Down(2, {200, 200});
    Move(2, {260, 260});
    Up(2, {260, 260});
    EXPECT_EQ(touch->TouchPointerId(), 1);
    Move(1, {250, 150});
    Up(1, {250, 150});
    EXPECT_EQ(steps, (std::vector<std::string>{"began1", "moved1", "ended1"}));
    EXPECT_FALSE(touch->IsTouched());
}

TEST_F(TouchBehaviourTest, EndDragEndsOnlyAfterADragOfTheReleasedPointer) {
    TouchBehaviour* touch = Element(TouchType::END_DRAG);
    Down(1, {150, 150});
    // A press and release without a move starts no drag, so with END_DRAG the touch reports its
    // beginning only.
    Up(1, {150, 150});
    EXPECT_EQ(steps, (std::vector<std::string>{"began1"})) << "no drag, no ended step";
    steps.clear();
    Down(1, {150, 150});
    Move(1, {250, 150});
    Up(1, {250, 150});
    EXPECT_EQ(steps, (std::vector<std::string>{"began1", "moved1", "ended1"}));
    steps.clear();
    // Another pointer's end of drag is not the followed touch's.
    engine::PointerEventData other;
    // Id 7 belongs to no press of this test. The handler is called directly, past the router, to
    // show that the component itself compares ids.
    other.pointerId = 7;
    touch->OnEndDrag(other);
    EXPECT_TRUE(steps.empty());
}

// The faults the pointer bookkeeping must not have, one row each.
TEST_F(TouchBehaviourTest, ReleaseAndCancelAlwaysFreeThePointer) {
    struct Case {
        const char* name;
        TouchType type;
        // A plain function pointer, so the lambdas in the table cannot capture. They reach the
        // pointers through the fixture's static Move and Up or through InputRouter::Main().
        void (*interrupt)(TouchBehaviour*);
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"switched off mid-touch, then released",
         TouchType::POINTER_UP,
         [](TouchBehaviour* t) {
             // The release arrives while the component is off, so no "ended1" is reported, yet the
             // pointer must be let go or press 2 would not begin.
             t->SetInteractable(false);
             Up(1, {150, 150});
             t->SetInteractable(true);
         },
         {"began1", "began2", "ended2"}},
        {"switched off mid-drag, end of drag still ends",
         TouchType::END_DRAG,
         [](TouchBehaviour* t) {
             // The move makes this a drag, whose end is reported even while switched off. Pointer
             // 2 is never moved afterwards, so under END_DRAG it yields "began2" with no end.
             Move(1, {250, 150});
             t->SetInteractable(false);
             Up(1, {250, 150});
             t->SetInteractable(true);
         },
         {"began1", "moved1", "ended1", "began2"}},
        {"cancelled",
         TouchType::POINTER_UP,
         [](TouchBehaviour*) { InputRouter::Main().CancelAll(); },
         {"began1", "cancel1", "began2", "ended2"}},
        {"switched off as an object",
         TouchType::POINTER_UP,
         [](TouchBehaviour* t) {
             // Deactivating the object drops the touch without an "ended1" or "cancel1" step.
             // Pointer 1 was never released here, hence the router reset.
             t->gameObject()->SetActive(false);
             t->gameObject()->SetActive(true);
             InputRouter::Main().Reset();
         },
         {"began1", "began2", "ended2"}},
    };
    for (const Case& c : cases) {
        InputRouter::Main().Reset();
        steps.clear();
        TouchBehaviour* touch = Element(c.type);
        Down(1, {150, 150});
        c.interrupt(touch);
        EXPECT_FALSE(touch->IsTouched()) << c.name;
        // A fresh pointer proves that the old one was freed: if pointer 1 were still followed,
        // "began2" would be missing.
        Down(2, {150, 150});
        Up(2, {150, 150});
        EXPECT_EQ(steps, c.steps) << c.name;
        // The next row builds its panel on the same square, so this one is destroyed and a frame
        // is run first.
        engine::Object::Destroy(touch->gameObject());
        Frame();
    }
}

TEST_F(TouchBehaviourTest, NonInteractableIgnoresPresses) {
    TouchBehaviour* touch = Element();
    touch->SetInteractable(false);
    Down(1, {150, 150});
    EXPECT_FALSE(touch->IsTouched());
    Up(1, {150, 150});
    EXPECT_TRUE(steps.empty());
    // Conversion works while the component is off and measures from the panel's corner at (100,
    // 100): 150 - 100 = 50 and 170 - 100 = 70.
    EXPECT_EQ(touch->ConvertPosToTransform({150, 170}), (engine::Vector2{50, 70}));
}

TEST_F(TouchBehaviourTest, GestureSwipesOnTheLastMoveStep) {
    struct Case {
        const char* name;
        // The first point is pressed, the later ones are moves, and the last is used again for the
        // release.
        std::vector<engine::Vector2> path;  // from the press on
        bool swipe;
        SwipeDirection direction;
    };
    // Only the last move step decides. "right" ends with (200, 152) - (190, 150) = (10, 2), which
    // is mostly horizontal, while "slow last step" travels 103 in total but ends with (3, 0) and
    // gives no swipe.
    const Case cases[] = {
        {"right", {{150, 150}, {190, 150}, {200, 152}}, true, {1, 0}},
        {"plain tap after a swipe", {{150, 150}}, false, {}},
        {"left", {{250, 150}, {200, 150}, {190, 151}}, true, {-1, 0}},
        {"up", {{150, 150}, {150, 200}, {152, 210}}, true, {0, 1}},
        {"down", {{150, 250}, {150, 200}, {149, 190}}, true, {0, -1}},
        {"tie is vertical", {{150, 150}, {180, 180}, {190, 190}}, true, {0, 1}},
        {"slow last step", {{150, 150}, {250, 150}, {253, 150}}, false, {}},
    };
    // One component serves all rows, so the tap in the second row also shows that the step of the
    // swipe before it is forgotten.
    auto* gesture = Element<GestureControl>();
    std::vector<SwipeDirection> swipes;
    gesture->OnSwipe.Subscribe([&](SwipeDirection d) { swipes.push_back(d); });
    for (const Case& c : cases) {
        swipes.clear();
        Down(1, c.path.front());
        for (std::size_t i = 1; i < c.path.size(); ++i) Move(1, c.path[i]);
        Up(1, c.path.back());
        // Must stop the test on a wrong count, because swipes[0] is read next.
        ASSERT_EQ(swipes.size(), c.swipe ? 1u : 0u) << c.name;
        if (c.swipe) {
            EXPECT_EQ(swipes[0], c.direction) << c.name;
        }
    }
    // With equal distances on both axes the vertical one wins and the sign of y picks up or down,
    // whatever the sign of x.
    EXPECT_EQ(GestureControl::DirectionOf({-3, 3}), (SwipeDirection{0, 1}));
    EXPECT_EQ(GestureControl::DirectionOf({-3, -3}), (SwipeDirection{0, -1}));
}

}  // namespace
}  // namespace corvane
