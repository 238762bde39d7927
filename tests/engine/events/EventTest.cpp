/*
 * Checks that an event stays consistent when its handlers add and remove handlers, even
 * themselves, while it is being raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Event.h"

namespace engine {
namespace {

TEST(EventTest, HandlersRunInOrderAndMaySafelyUnsubscribeDuringRaise) {
    Event<int> event;
    std::vector<int> calls;
    SubscriptionId second = 0;
    event.Subscribe([&](int v) {
        calls.push_back(1 * v);
        event.Unsubscribe(second);                                // removed before it runs
        event.Subscribe([&](int w) { calls.push_back(4 * w); });  // first runs next raise
    });
    second = event.Subscribe([&](int v) { calls.push_back(2 * v); });
    SubscriptionId third = 0;
    third = event.Subscribe([&](int v) {
        calls.push_back(3 * v);
        event.Unsubscribe(third);  // removes itself
    });
    event.Invoke(10);
    EXPECT_EQ(calls, (std::vector<int>{10, 30}));
    calls.clear();
    // The second and third handlers are gone by now, so this gives 1 * 1, then 4 * 1 from the
    // handler added in the first raise.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
}

}  // namespace
}  // namespace engine
