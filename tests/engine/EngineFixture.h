// A clean engine for every test: no scenes, objects, routines, tweens, preferences or time
// carried over, and a frame loop with the engine's systems that runs frames of 1/60 s without
// a platform.
#pragma once

#include <gtest/gtest.h>

#include "engine/ads/MobileAds.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/loop/FrameLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() { Engine::Reset(); }

    void Frame(double seconds = 1.0 / 60.0) { _loop.RunFrame(seconds); }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    FrameLoop _loop;
    Engine _engine{_loop};
};

}  // namespace engine
