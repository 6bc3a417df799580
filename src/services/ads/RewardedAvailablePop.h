#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace topsix {

class CanvasGroup;

/// A badge that pops in while a rewarded video is ready, and fades out while none is.
class RewardedAvailablePop : public Component {
public:
    static constexpr float enableDelay = 0.5f;
    static constexpr float fadeDuration = 0.25f;
    static constexpr float popDuration = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardedReady();
    void OnRewardedNotReady();

    /// Its own object's, unless given.
    Handle<CanvasGroup> canvasGroup;
    Sequence sequence;

    REFLECT(RewardedAvailablePop, Component, FIELDS(canvasGroup))
};

} // namespace topsix
