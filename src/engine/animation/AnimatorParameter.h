/*
 * Names a controller's input and says which kind it is.
 */
#pragma once

#include <string>

namespace topsix {

struct AnimatorParameter {
    enum class Kind { Trigger, Bool, Integer, Float };

    std::string name;
    Kind kind;
};

} // namespace topsix
