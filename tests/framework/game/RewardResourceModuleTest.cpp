/*
 * Checks that a resource counter keeps its own total and passes changes on once a service is set.
 * A recording service stores the arguments of each call.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "framework/game/RewardResourceModule.h"

namespace corvane {
namespace {

TEST(RewardResourceModuleTest, CountsAlwaysAndCreditsOnlyWithAService) {
    struct Service : IResourceChanger {
        std::vector<std::tuple<std::string, double, const void*>> calls;
        void ChangeResource(const std::string& id, double value, const void* from) override {
            calls.emplace_back(id, value, from);
        }
    } service;
    RewardResourceModule module("coin", 2);
    module.IncResource(1, nullptr);
    EXPECT_EQ(module.Value(), 3);
    int tile = 0;
    module.SetResourcesService(&service);
    module.IncResource(1, &tile);
    module.IncResource(-4, nullptr);
    // 2 + 1 + 1 - 4 = 0. The first increment came before the service was set and is not reported
    // later, so only two calls arrive.
    EXPECT_EQ(module.Value(), 0);
    ASSERT_EQ(service.calls.size(), 2u);
    // The source is passed through as a bare address, which serves only for identity here.
    EXPECT_EQ(service.calls[0], std::make_tuple(std::string("coin"), 1.0, (const void*)&tile));
    EXPECT_EQ(std::get<1>(service.calls[1]), -4.0);
}

}  // namespace
}  // namespace corvane
