#pragma once

#include "engine/core/Color.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class ParticleSystem;

namespace Menus::EndGames {
class GaugeMultiplicator;
struct Case;
} // namespace Menus::EndGames

/// The coins of a round: taken as they are, or multiplied by what the gauge's arrow points at for a video (twice,
/// three times, or the coins and a key). It grants once, plays the coins into the band and calls back once.
class MenuClaimReward : public Ui<MenuClaimReward> {
public:
    /// Invoked once the claim is over, then cleared.
    Callback<> onFinishCallback;

    void SetDefaultValue(int value);
    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }
    int DefaultValue() const { return defaultValue; }

    void OnCaseChanged(const Menus::EndGames::Case& gaugeCase);
    void ButtonMultiplicator();
    void ButtonNoMultiplicator();

    void Check(const Checker& check) const;

protected:
    void Initialize() override;
    void OnShowStart() override;

private:
    void Grant(int coins, bool withKey, const Handle<CanvasGroup>& button, float holdSeconds);
    void Restart();
    std::string Format(int value) const;

    int defaultValue = 0;
    Handle<Menus::EndGames::GaugeMultiplicator> gaugeMultiplicator;
    Handle<CanvasGroup> gaugeMultiplicatorCanvasGroup;
    Handle<ParticleSystem> gaugeMultiplicatorParticleSystem;
    Color gaugeMultiplicatorColorKey = Color::White(), gaugeMultiplicatorColorX2 = Color::White(),
          gaugeMultiplicatorColorX3 = Color::White();
    Handle<SceneObject> moneyLayout, keyLayout;
    Handle<Label> multiplicatorText, valueMultiText, valueMultiTextX2, valueMultiTextX3, valueMultiTextKey,
        valueNoMultiText;
    Handle<CanvasGroup> titleCanvasGroup, buttonMultiCanvasGroup, buttonDefaultCanvasGroup;
    /// From the first press until the screen shows again, so that a second tap claims nothing.
    bool claiming = false;
    TaskSequence sequence;

    REFLECT(MenuClaimReward, Ui,
            FIELDS(gaugeMultiplicator, gaugeMultiplicatorCanvasGroup, gaugeMultiplicatorParticleSystem,
                   gaugeMultiplicatorColorKey, gaugeMultiplicatorColorX2, gaugeMultiplicatorColorX3, moneyLayout,
                   keyLayout, multiplicatorText, valueMultiText, valueMultiTextX2, valueMultiTextX3, valueMultiTextKey,
                   valueNoMultiText, titleCanvasGroup, buttonMultiCanvasGroup, buttonDefaultCanvasGroup),
            METHODS(ButtonMultiplicator, ButtonNoMultiplicator))
};

} // namespace topsix
