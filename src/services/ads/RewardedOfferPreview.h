#pragma once

#include "engine/scene/Component.h"

namespace topsix {

class Label;

/// The advertisements' test scene, where the game's start-up does not run: starts the publisher's mediation and the
/// facade as the start-up would, and pays coins for each video watched to the end.
class RewardedOfferPreview : public Component {
public:
    int reward = 50;
    Handle<Label> coins;
    /// Says how the last video was answered.
    Handle<Label> result;

    void ButtonWatch();

private:
    void OnFirstFrame() override;
    void ShowCoins();

    int earned = 0;

    REFLECT(RewardedOfferPreview, Component, FIELDS(reward, coins, result), METHODS(ButtonWatch))
};

} // namespace topsix
