/*
 * Draws a new idle number on state entry, leaving the parameter alone while the "moving" flag is
 * set.
 */
#include "match/stage/AudienceAnimationBehavior.h"

#include "engine/animation/Animator.h"
#include "match/stage/AudienceCharacter.h"

namespace topsix::Audiences {

void AudienceAnimationBehavior::OnStateEnter(Animator& animator) {
    if (!animator.GetBool("moving"))
        animator.SetInteger("idle", AudienceCharacter::RandomAnim());
}

} // namespace topsix::Audiences
