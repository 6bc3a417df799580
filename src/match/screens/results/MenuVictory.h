#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class ContestantData;
class ParticleSystem;

/// The winner's banner: the name and the word for winner slide in from both sides, and it closes itself after a
/// while. The round variant may be skipped; the match variant throws confetti in the winner's colour. Whichever of
/// the timer and the skip comes first calls back, once.
class MenuVictory : public Ui<MenuVictory> {
public:
    enum class VictoryTypes { Round, Match };

    /// Called once when the banner's time is over or it is skipped, then cleared.
    Callback<> onFinishCallback;

    using UiBase::Show;
    void Show(VictoryTypes type, Callback<> callback = {}, bool closeShownUI = false,
              Ref<TransitionBase> transition = {}, bool autoBlock = true);
    /// The name is drawn as it is, and shrinks to fit.
    void SetPlayer(const ContestantData& contestantData);
    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }
    void Skip();
    void ButtonSkipVictoryAnimation();
    void Hide(Callback<> callback = {}, Ref<TransitionBase> transition = {}, bool autoBlock = true) override;

    VictoryTypes Type() const { return victoryType; }
    /// Whether the self-close is still to come.
    bool Running() const { return hideTween.IsActive(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideEnd() override;

private:
    VictoryTypes victoryType = VictoryTypes::Round;
    Handle<Label> playerNameText;
    Handle<RectTransform> linePlayerNameRectTransform;
    Handle<RectTransform> lineWinnerRectTransform;
    Handle<ParticleSystem> particleSystem;
    Handle<SceneObject> roundWinnerObject;
    Handle<SceneObject> winnerObject;
    Handle<SceneObject> skipButton;
    Tween hideTween;
    /// Between the start of the slide-out and the end of hiding, so that the banner leaves once.
    bool leaving = false;

    REFLECT(MenuVictory, Ui,
            FIELDS(playerNameText, linePlayerNameRectTransform, lineWinnerRectTransform, particleSystem,
                   roundWinnerObject, winnerObject, skipButton),
            METHODS(ButtonSkipVictoryAnimation))
};

} // namespace topsix
