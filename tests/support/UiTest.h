#pragma once

#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace topsix {

/// A run with a screen of 1000 by 2000 pixels, and fingers to put on it.
class UiTest : public EngineTest {
protected:
    using Phase = platform::FingerEvent::Phase;

    UiTest();

    /// Builds an unscaled overlay canvas with this YAML list of children, and runs a frame.
    void Show(const std::string& children);
    /// Anywhere below the canvas; throws when there is none.
    SceneObject& Named(std::string_view path) const { return *Handle(screen->Search(path)); }
    template <class T>
    T& The(std::string_view path) const {
        return *Handle(Named(path).GetComponent<T>());
    }
    /// In screen pixels.
    Rect BoxOf(std::string_view path) const { return The<RectTransform>(path).WorldRect(); }

    /// For the next frame.
    void Queue(Phase phase, Vec2 point, int finger = 0);
    /// Each of these runs a frame.
    void Touch(Phase phase, Vec2 point, int finger = 0);
    void Tap(Vec2 point);
    void Tap(std::string_view path) { Tap(BoxOf(path).Center()); }

    Handle<SceneObject> screen;
};

/// Compares to a hundredth of a pixel.
testing::AssertionResult SameBox(const Rect& actual, const Rect& expected);

} // namespace topsix
