/*
 * Plays the seven haptic kinds straight from the manager and then by way of a button, and reads
 * what the test host has gathered in host.rumbles. That list grows until a test empties it, so
 * later counts build on earlier steps.
 */
#include "framework/ui/haptics/ButtonVibrate.h"
#include "framework/ui/haptics/VibrationSwitch.h"
#include "support/UiTest.h"

#include <set>

namespace topsix {
namespace {

using HapticsTest = UiTest;

TEST_F(HapticsTest, EachKindFeelsDifferentAndObeysTheSwitch) {
    using Manager = VibrationManager;
    bool on = true;
    // Captures by reference, so that setting on in the loop below takes effect without a new
    // function.
    PerRun<VibrationSwitch>().isOn = [&] { return on; };
    std::set<decltype(host.rumbles)> patterns;
    for (const auto kind :
         {&Manager::HapticSelection, &Manager::HapticSuccess, &Manager::HapticWarning, &Manager::HapticFailure,
          &Manager::HapticLightImpact, &Manager::HapticMediumImpact, &Manager::HapticHeavyImpact}) {
        for (const bool wanted : {false, true}) {
            on = wanted;
            (*Manager::Instance().*kind)();
            Wait(0.5f);
            EXPECT_EQ(host.rumbles.empty(), !wanted);
        }
        // Taking the list also empties it, which the next kind's run with the switch off relies
        // on. The set drops equal patterns, so seven entries mean seven different ones.
        patterns.insert(std::exchange(host.rumbles, {}));
    }
    EXPECT_EQ(patterns.size(), 7u);
}

TEST_F(HapticsTest, ControlsTapOnPressAndOnClick) {
    Show("[{name: Key, components: [Graphic, Button, ButtonVibrate, OnPointerDownVibrate]}]");
    Touch(Phase::Down, {500, 500});
    EXPECT_EQ(host.rumbles.size(), 1u);
    Touch(Phase::Up, {500, 500});
    EXPECT_EQ(host.rumbles.size(), 2u);
    // Without ButtonVibrate only the press still vibrates, so a whole tap adds one.
    The<ButtonVibrate>("Key").DestroyComponent();
    Frames();
    Tap("Key");
    EXPECT_EQ(host.rumbles.size(), 3u);
}

} // namespace
} // namespace topsix
