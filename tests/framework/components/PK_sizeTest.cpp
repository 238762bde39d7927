// The pulse: 1.8 times the rest scale over a second, back over the next, for ever; it does not
// start without a canvas above it or a target.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFixture.h"
#include "framework/components/PK_size.h"

namespace corvane {
namespace {

using PK_sizeTest = engine::UIFixture;

TEST_F(PK_sizeTest, TheTargetGrowsToOnePointEightAndBackEverySecond) {
    auto* target = Box("Target", 0, 0, 50, 50);
    target->gameObject()->AddComponent<PK_size>()->SetTarget(target);
    engine::LogCapture log;
    Frame();
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Original scale: (1.00, 1.00)"), 1);
    // Sixty frames make a second. After 30 the scale is halfway, 1 + 0.8 / 2 = 1.4; after 60 it is
    // 1.8, and 60 more bring it back to 1. The second cycle shows that the pulse repeats and
    // starts again from the rest scale, not from a drifted one.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Frames(30);
        EXPECT_NEAR(target->LocalScale().x, 1.4f, 0.03f);
        Frames(30);
        EXPECT_NEAR(target->LocalScale().x, 1.8f, 0.03f);
        EXPECT_NEAR(target->LocalScale().y, 1.8f, 0.03f);
        Frames(60);
        EXPECT_NEAR(target->LocalScale().x, 1.0f, 0.03f);
    }
}

TEST_F(PK_sizeTest, WithoutACanvasOrATargetItLogsAndStaysStill) {
    struct Case {
        bool underCanvas, withTarget;
        const char* error;
    };
    for (const Case& c : {Case{false, true, "Canvas를 찾을 수 없습니다."},
                          Case{true, false, "pk_ob_1이 null입니다."}}) {
        SCOPED_TRACE(c.error);
        // The loose rect has a null parent, so no canvas is above it although its target is set;
        // the other row has the canvas but no target.
        auto* target = c.underCanvas ? Box("Target", 0, 0, 50, 50)
                                     : engine::RectTransform::Create(
                                           "Loose", static_cast<engine::RectTransform*>(nullptr));
        auto* pulse = target->gameObject()->AddComponent<PK_size>();
        if (c.withTarget) pulse->SetTarget(target);
        engine::LogCapture log;
        Frames(40);
        // A count of 1 over 40 frames means the error is logged once and not again each frame. A
        // running pulse would be well above scale 1 by then.
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, c.error), 1);
        EXPECT_FLOAT_EQ(target->LocalScale().x, 1.0f);
    }
}

}  // namespace
}  // namespace corvane
