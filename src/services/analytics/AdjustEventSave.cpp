/*
 * Finds a sent token by linear search, comparing the exact text, case included.
 */
#include "services/analytics/AdjustEventSave.h"

#include <algorithm>

namespace topsix {

bool AdjustEventSave::CheckToken(const std::string& token) const {
    return std::ranges::find(tokenSendeds, token) != tokenSendeds.end();
}

} // namespace topsix
