#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Checker.h"
#include "engine/core/Color.h"

#include <vector>

namespace topsix {

/// The backdrop behind everything: colours at even steps from the top of the picture to its bottom.
class Sky : public Asset {
public:
    std::vector<Color> colors;

    void Check(const Checker& check) const { check.NotEmpty(colors); }
    REFLECT(Sky, Asset, FIELDS(colors))
};

} // namespace topsix
