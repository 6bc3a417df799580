/*
 * Checks that the default skin is set and listed exactly once in `elements`.
 */
#include "meta/collections/skins/SkinLibrary.h"

#include <algorithm>

namespace topsix {

void SkinLibrary::Check(const Checker& check) const {
    check.That(defaultSkin && std::ranges::count(elements, defaultSkin) == 1, defaultSkin, "one of the `elements`");
}

} // namespace topsix
