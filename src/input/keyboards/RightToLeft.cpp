/*
 * Asks the localization seam on each call, so no direction is remembered here.
 */
#include "input/keyboards/RightToLeft.h"

#include "engine/core/Application.h"
#include "framework/localization/LocalizationSeams.h"

namespace topsix {

bool KeyboardCountsFromEnd() {
    return PerRun<LocalizationSeams>().isRightToLeft();
}

} // namespace topsix
