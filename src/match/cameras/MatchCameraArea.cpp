/*
 * Requires the game area's rectangle alone; the screen and safe area rectangles may stay unset.
 */
#include "match/cameras/MatchCameraArea.h"

#include "engine/assets/Checker.h"

namespace topsix::Uis {

void MatchCameraArea::Check(const Checker& check) const {
    check.Required(gameAreaRectTransform);
}

} // namespace topsix::Uis
