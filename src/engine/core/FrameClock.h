#pragma once

namespace topsix {

/// What `Time` reads and the frame loop winds.
struct FrameClock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    long long frameCount = 0;
    /// Scaled time that no physics step has covered yet.
    double physicsDebt = 0;
    bool inPhysicsStep = false;

    void BeginFrame(float seconds);
    /// Whether a physics step is due; if so, it counts as begun.
    bool NextPhysicsStep();
};

} // namespace topsix
