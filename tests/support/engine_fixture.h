#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime.h"

/// The real engine with an empty scene, stepped at 60 frames a second.
class EngineFixture : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60;

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Frame(kFrameSeconds);
    }
    void StepSeconds(float seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

    Engine::Runtime runtime{{}};
    Engine::Scene& scene = runtime.Scene();
    Engine::Container& services = runtime.Services();
    /// For a test's own subscriptions.
    Engine::Lifetime lifetime;
};
