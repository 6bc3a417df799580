#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// The home's test scene, where neither the start-up nor the game modes run: loads the player's records and the
/// collections of the scene, plays the splash, then shows the home and the band. Play leads to the claim of a round's
/// coins and back; Settings opens the small popups in turn, one a tap: resume, rating, restart and the splash's veil.
class HomePreview : public Component {
private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void PlayRound();
    void ShowHome();
    void ShowNextPopup();
    void ShowResume();
    void ShowRating();
    void ShowVeil();

    /// The coins of the round that Play stands for.
    int roundReward = 40;
    float splashSeconds = 1.5f;
    int nextPopup = 0;

    REFLECT(HomePreview, Component, FIELDS(roundReward, splashSeconds))
};

} // namespace topsix
