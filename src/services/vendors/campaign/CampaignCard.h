#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace topsix {

/// The stand-in's house campaign: a short card whose steps come in one by one over `seconds` of unscaled time, and
/// then offer the reward to claim. It can be closed at any moment; closed before the claim it pays nothing.
class CampaignCard : public Component {
public:
    float seconds = 4;

    /// Each is called once: when the reward is claimed, and then when the card closes.
    Callback<> onClaimed;
    Callback<> onClosed;

    void ButtonClaim();
    void ButtonClose();
    bool IsComplete() const { return elapsed >= seconds; }

    void Check(const Checker& check) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowProgress();

    /// Filled from the left as the campaign goes on.
    Handle<RectTransform> bar;
    /// They pop in at equal shares of the time.
    std::vector<Handle<SceneObject>> steps;
    /// Shown once every step is in.
    Handle<SceneObject> claim;
    float elapsed = 0;
    std::size_t stepsShown = 0;

    REFLECT(CampaignCard, Component, FIELDS(seconds, bar, steps, claim), METHODS(ButtonClaim, ButtonClose))
};

/// The button on the home screen that opens the campaign; it breathes to be noticed. Its handler is not the chests'
/// `ButtonOpen`, which the scripted player taps when nothing else waits: this one leads into a sponsored card.
class CampaignTeaser : public Component {
public:
    Callback<> onOpen;

    void ButtonCampaign() { onOpen.Invoke(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> pulse;
    Tween pulsing;

    REFLECT(CampaignTeaser, Component, FIELDS(pulse), METHODS(ButtonCampaign))
};

} // namespace topsix
