/*
 * Pops a badge in while a rewarded video is ready and fades it out when none is. Both directions
 * share `sequence`, and each kills the running one first, so the latest event wins.
 */
#include "services/ads/RewardedAvailablePop.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "services/ads/VorlaAdvertisement.h"

namespace topsix {

void RewardedAvailablePop::OnEnable() {
    if (!canvasGroup)
        canvasGroup = GetComponent<CanvasGroup>();
    sequence.Kill();
    canvasGroup->alpha = 0;
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    // Without a facade the badge simply stays invisible.
    if (!ads)
        return;
    if (ads->IsRewardedReady()) {
        sequence = Sequence(this);
        // Readiness found at enabling waits `enableDelay` before the pop. An event during the wait
        // kills it, so the badge does not pop twice.
        sequence.AppendInterval(enableDelay).AppendCallback([this] { OnRewardedReady(); });
    }
    ads->OnRewardedReady.Add({this, &RewardedAvailablePop::OnRewardedReady});
    ads->OnRewardedNotReady.Add({this, &RewardedAvailablePop::OnRewardedNotReady});
}

void RewardedAvailablePop::OnDisable() {
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->OnRewardedReady.Remove({this, &RewardedAvailablePop::OnRewardedReady});
        ads->OnRewardedNotReady.Remove({this, &RewardedAvailablePop::OnRewardedNotReady});
    }
}

void RewardedAvailablePop::OnRewardedReady() {
    sequence.Kill();
    const Handle<SceneObject> badge = canvasGroup->GetObject();
    sequence = Sequence(this);
    // Alpha continues from its present value, while the scale restarts at 0, since fading out
    // leaves it unchanged.
    sequence.Append(TweenAlpha(canvasGroup, 1, fadeDuration)).Join(TweenScale(badge, 1, popDuration).From(0));
}

void RewardedAvailablePop::OnRewardedNotReady() {
    sequence.Kill();
    sequence = Sequence(this);
    sequence.Append(TweenAlpha(canvasGroup, 0, fadeDuration));
}

} // namespace topsix
