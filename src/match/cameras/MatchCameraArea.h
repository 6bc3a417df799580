#pragma once

#include "engine/scene/RectTransform.h"
#include "framework/ui/screens/Ui.h"

namespace topsix::Uis {

/// Marks the game area: the free part of the screen between the question display at the top and the answer bar with
/// the keyboard at the bottom, inside which the match camera frames the stage. It shows nothing itself.
class MatchCameraArea : public Ui<MatchCameraArea> {
public:
    const Handle<RectTransform>& ScreenRectTransform() const { return screenRectTransform; }
    const Handle<RectTransform>& GameAreaRectTransform() const { return gameAreaRectTransform; }
    const Handle<RectTransform>& SafeAreaRectTransform() const { return safeAreaRectTransform; }

    void Check(const Checker& check) const;

private:
    Handle<RectTransform> screenRectTransform;
    Handle<RectTransform> gameAreaRectTransform;
    Handle<RectTransform> safeAreaRectTransform;

    REFLECT(MatchCameraArea, Ui, FIELDS(screenRectTransform, gameAreaRectTransform, safeAreaRectTransform))
};

} // namespace topsix::Uis
