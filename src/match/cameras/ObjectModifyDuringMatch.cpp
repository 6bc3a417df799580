#include "match/cameras/ObjectModifyDuringMatch.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/events/EventBus.h"
#include "match/matches/Match.h"

namespace topsix::Utils {

// The listeners go with the component, so nothing is left to remove when it is destroyed.
void ObjectModifyDuringMatch::OnCreate() {
    EventBus::Get<Matches::Match::OnMatchStart>().AddListener({this, &ObjectModifyDuringMatch::OnMatchStart});
    EventBus::Get<Matches::Match::OnMatchEnd>().AddListener({this, &ObjectModifyDuringMatch::OnMatchEnd});
    OnMatchEnd();
}

void ObjectModifyDuringMatch::OnMatchStart() {
    GetObject()->SetActive(whenInGame == Activation::enable);
}

void ObjectModifyDuringMatch::OnMatchEnd() {
    GetObject()->SetActive(whenInGame == Activation::disable);
}

} // namespace topsix::Utils
