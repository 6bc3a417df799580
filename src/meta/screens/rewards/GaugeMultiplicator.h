#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace topsix::Menus::EndGames {

/// One stretch of the gauge's sweep, in degrees.
struct Case {
    std::string id = "undefined";
    float startRotation = -5;
    float endRotation = 5;

    /// Puts the two angles in order.
    void Set() {
        if (startRotation > endRotation)
            std::swap(startRotation, endRotation);
    }
    /// Both ends included.
    bool IsOn(float angle) const { return startRotation <= angle && angle <= endRotation; }

    REFLECT(Case, void, FIELDS(id, startRotation, endRotation))
};

/// An arrow that swings back and forth across its cases for as long as it plays, and tells when it enters another.
/// Between two cases it keeps the one it left, so the first case in the list wins where two touch.
class GaugeMultiplicator : public Component {
public:
    Callback<const Case&> OnCaseChange;

    void Play();
    /// Freezes the arrow where it is.
    void Stop(Callback<const Case&> callback = {});
    /// Null until the arrow has found a case.
    const Case* CurrentCase() const { return currentCase < 0 ? nullptr : &cases[currentCase]; }
    /// Points the arrow, as a step of the sweep does.
    void Point(float angle);

    void Check(const Checker& check) const;

private:
    Handle<SceneObject> arrowRectTransform;
    /// Seconds of one sweep.
    float duration = 1;
    std::vector<Case> cases;
    float minRotation = 0, maxRotation = 0;
    int currentCase = -1, bCurrentCase = -1;
    Tween tween;

    REFLECT(GaugeMultiplicator, Component, FIELDS(arrowRectTransform, duration, cases))
};

} // namespace topsix::Menus::EndGames
