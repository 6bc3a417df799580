/*
 * Dresses and animates an optional avatar for the popups, which call `DressAsPlayer` as they start
 * to show and `React` later.
 */
#include "match/screens/popups/PopupAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"

namespace topsix::PopupAvatar {

void DressAsPlayer(const Handle<Contestants::Contestant>& avatar) {
    if (!avatar)
        return;
    // The data is built anew at each call, so the avatar follows the player's current look.
    avatar->SetFromContestantData(ContestantData::CreatePlayerContestant());
    avatar->SetAnimatorRootMotion(true);
    // Its clips may have carried it off its spot at the last showing.
    if (const Handle<Animator>& animator = avatar->Animator()) {
        // The reset goes to the animator's object, not to the avatar's own, whose place in the
        // popup stays as it is.
        animator->GetObject()->SetLocalPosition(Vec3(0));
        animator->GetObject()->SetLocalRotation(noRotation);
    }
}

void React(const Handle<Contestants::Contestant>& avatar, std::string_view trigger) {
    if (avatar && avatar->Animator())
        avatar->Animator()->SetTrigger(trigger);
}

} // namespace topsix::PopupAvatar
