/*
 * Exercises an object pool from preparation through reuse. Prepared objects are handed out in
 * order, and an empty pool builds more with the same setup function. Pushed objects queue up
 * behind one another, and a counter in the setup function shows whether a Pop reused an object or
 * made one.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ObjectsPool.h"

namespace corvane {
namespace {

class ObjectsPoolTest : public engine::EngineFixture {};

TEST_F(ObjectsPoolTest, PopsThePreparedObjectsFirstThenMakesNewOnes) {
    auto* parent = engine::GameObject::Create("Parent");
    int made = 0;
    ObjectsPool<engine::RectTransform> pool;
    pool.NewInstance(
        2,
        [&](engine::GameObject& o) {
            o.AddComponent<engine::RectTransform>();
            ++made;
        },
        parent);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(parent->ChildCount(), 2u);
    EXPECT_FALSE(parent->Child(0)->ActiveSelf());
    auto* first = pool.Pop();
    auto* second = pool.Pop();
    EXPECT_EQ(first->gameObject(), parent->Child(0));
    EXPECT_EQ(second->gameObject(), parent->Child(1));
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    // Both prepared objects are out, so this Pop runs the setup function again and places the
    // result under the same parent.
    auto* third = pool.Pop();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(third->gameObject()->Parent(), parent);

    pool.Push(second);
    pool.Push(first);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_EQ(pool.Pop(), second) << "the oldest pushed comes back first";
    // Only first is still queued. Once it is destroyed, Pop finds nothing usable and makes a
    // fourth object instead of returning null.
    engine::Object::Destroy(first->gameObject());
    EXPECT_NE(pool.Pop(), nullptr) << "a destroyed pooled object is passed over";
    EXPECT_EQ(made, 4);
}

TEST_F(ObjectsPoolTest, KeepsPushedObjectsOnWithoutAutoDisable) {
    ObjectsPool<engine::RectTransform> pool;
    pool.NewInstance(
        0, [](engine::GameObject& o) { o.AddComponent<engine::RectTransform>(); }, nullptr, false);
    auto* obj = pool.Pop();
    pool.Push(obj);
    EXPECT_TRUE(obj->gameObject()->ActiveSelf());
    ObjectsPool<engine::RectTransform> empty;
    // Without a NewInstance call there is no setup function to build from, so Pop returns null.
    EXPECT_EQ(empty.Pop(), nullptr);
}

}  // namespace
}  // namespace corvane
