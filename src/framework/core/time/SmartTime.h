#pragma once

#include "framework/core/singletons/SingletonAutoInitialize.h"
#include "framework/core/time/Clock.h"

namespace topsix {

/// The game's frame clock, in scaled seconds, and the keeper of the named clocks.
class SmartTime : public SingletonAutoInitialize<SmartTime> {
public:
    /// Frames and physics steps so far; -1 before this is created.
    static int Frame();
    static int FrameFixed();
    static float Current();
    static float Delta();
    static float CurrentFixed();
    static float DeltaFixed();

    /// True on frame `on` and every `each` frames before and after it. With `each` 0 only on that frame; with -1
    /// always.
    static bool FrameSkip(int on, int each);
    static bool FrameSkipFixed(int on, int each);

    /// Made on first use, and kept for the run.
    static Clock& GetClock(const std::string& name);

    /// Raised with the length of each frame and of each physics step.
    static Callback<float>& OnUpdateClock();
    static Callback<float>& OnFixedUpdateClock();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    REFLECT(SmartTime, SingletonAutoInitialize)
};

} // namespace topsix
