#pragma once

#include "engine/animation/StateBehaviour.h"

namespace topsix::Audiences {

/// On a state of the spectators' controller: each time a waiting spectator enters it, a new idle pastime is drawn.
class AudienceAnimationBehavior : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;

    REFLECT(AudienceAnimationBehavior, StateBehaviour)
};

} // namespace topsix::Audiences
