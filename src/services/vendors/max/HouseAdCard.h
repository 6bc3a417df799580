#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace topsix {

class Button;
class EllipseShape;
class Label;

/// The stand-in's own video: a card that counts down its `seconds` in unscaled time and can be closed at any moment.
/// A rewarded card that has counted down to 0 has earned its reward; closed earlier it earns nothing.
class HouseAdCard : public Component {
public:
    float seconds = 3;
    /// What the card says while it counts, and once it has earned its reward.
    std::string watching = "Your reward is on its way!";
    std::string earned = "Reward earned!";
    std::string skipping = "You can close this at any time.";

    /// Each is called once: when the reward is earned, and when the viewer closes the card.
    Callback<> onRewarded;
    Callback<> onClosed;

    /// Before its first frame. Without a reward the card only counts.
    void Play(bool rewarded);
    void ButtonClose();
    float Remaining() const;

    void Check(const Checker& check) const;

private:
    void OnFrame() override;
    void ShowTime();

    Handle<EllipseShape> ring;
    Handle<Label> count;
    Handle<Label> message;
    Handle<SceneObject> check;

    bool rewarded = false;
    bool finished = false;
    float elapsed = 0;

    REFLECT(HouseAdCard, Component, FIELDS(seconds, watching, earned, skipping, ring, count, message, check),
            METHODS(ButtonClose))
};

} // namespace topsix
