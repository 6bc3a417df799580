#pragma once

#include "engine/assets/Asset.h"

namespace topsix {

class Animator;

/// Code on a state of a controller: `behaviours: [{type: ClassName}]`. All animators of that controller share it.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& animator) = 0;

    REFLECT(StateBehaviour, Asset)
};

} // namespace topsix
