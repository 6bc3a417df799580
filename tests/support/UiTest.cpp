/*
 * Drives a run by queueing finger events on the host and then running frames, which is when the
 * game gets to see them.
 */
#include "support/UiTest.h"

namespace topsix {

UiTest::UiTest() {
    host.display.width = 1000;
    host.display.height = 2000;
    Frames();
}

void UiTest::Show(const std::string& children) {
    screen = Build("name: Screen\nrect: {}\ncomponents: [Canvas]\nchildren: " + children);
    Frames();
}

void UiTest::Queue(Phase phase, Vec2 point, int finger) {
    host.events.emplace_back(platform::FingerEvent{phase, finger, point.x, point.y});
}

void UiTest::Touch(Phase phase, Vec2 point, int finger) {
    Queue(phase, point, finger);
    Frames();
}

void UiTest::Tap(Vec2 point) {
    // Only queued, so that the press and the release both reach the same single frame.
    Queue(Phase::Down, point);
    Touch(Phase::Up, point);
}

testing::AssertionResult SameBox(const Rect& actual, const Rect& expected) {
    // These are straight-line distances: a corner off by 0.008 on both axes is 0.0113 away and
    // fails.
    if (glm::distance(actual.min, expected.min) < 0.01f && glm::distance(actual.size, expected.size) < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.size.x << " by " << actual.size.y << " from "
                                       << actual.min.x << ", " << actual.min.y;
}

} // namespace topsix
