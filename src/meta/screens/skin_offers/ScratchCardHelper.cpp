/*
 * Turns the progress reports of an erase mask into two events, start and completion, each sent
 * once in the life of the component.
 */
#include "meta/screens/skin_offers/ScratchCardHelper.h"

#include "engine/assets/Checker.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/widgets/EraseMask.h"

namespace topsix::MenuSkinOfferScratchs {

namespace {

constexpr float startAt = 0.01f;

} // namespace

void ScratchCardHelper::Check(const Checker& check) const {
    check.Required(scratchCardManager);
    check.Between(completeAt, 0, 1);
}

void ScratchCardHelper::OnEnable() {
    // Subscribing comes before the mask is switched on, so a report made as it wakes is not
    // missed.
    scratchCardManager->onProgress.Add({this, &ScratchCardHelper::OnProgress});
    if (RectTransform* rect = GetRect())
        rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    scratchCardManager->GetObject()->SetActive(true);
}

void ScratchCardHelper::OnDisable() {
    if (scratchCardManager)
        scratchCardManager->onProgress.Remove({this, &ScratchCardHelper::OnProgress});
}

// The start is tested first, so a single jump from 0 to 0.9 sends both events in order. Completion
// needs more than the limit: with `completeAt` at 0.8, a progress of exactly 0.8 is not enough.
void ScratchCardHelper::OnProgress(float progress) {
    scratchCardEraseProgress = progress;
    if (!started && progress >= startAt) {
        started = true;
        OnStart.Invoke();
    }
    if (!complete && progress > completeAt) {
        complete = true;
        OnComplete.Invoke();
    }
}

} // namespace topsix::MenuSkinOfferScratchs
