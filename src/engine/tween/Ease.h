#pragma once

#include "engine/assets/Reflect.h"

namespace topsix {

/// `In` starts gently, `Out` ends gently, and `Back` goes a little too far.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
REFLECT_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
             OutBounce, InOutBounce)

/// Exactly 0 at `t` 0 and exactly 1 at `t` 1.
float Eased(Ease ease, float t);

} // namespace topsix
