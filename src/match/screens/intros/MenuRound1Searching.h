#pragma once

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class Label;
class RawImageCamera;
class RoundCountdown;
namespace Utils {
class CameraClone;
}

/// The face-off before the first round. A clone of the main camera draws the two avatars, which stand on
/// `renderLayer`, into the screen over its veil; below them go both names. The roulette flashes random names before
/// it settles on the opponent's, and the countdown brings the round's title and 3, 2, 1, GO. Each call replaces the
/// sequence that runs and calls back once. The clone lives from the start of a showing to the end of its hiding.
class MenuRound1Searching : public Ui<MenuRound1Searching> {
public:
    float searchingDuration = 3;
    int searchingNumberOfName = 5;

    const Handle<Utils::CameraClone>& CameraClone() const { return cameraClone; }
    int RenderLayer() const { return renderLayer; }

    /// Calls back once the opponent's name has settled and the searching panel has faded.
    void PlaySearchOpponent(Callback<> callback);
    /// Calls back at the end of GO; faster after the first match.
    void PlayCountdown(Callback<> callback);

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;

private:
    void SetOpponentName(std::string name);

    Handle<Utils::CameraClone> cameraClone;
    Handle<RawImageCamera> rawImageCamera;
    Handle<CanvasGroup> rawImageCanvasGroup;
    int renderLayer = 8;
    Handle<Label> playerNameText, opponentNameText;
    Handle<CanvasGroup> opponentNameCanvasGroup, searchPlayerCanvasGroup, countdownCanvasGroup;
    Handle<RoundCountdown> countdown;
    Sequence sequence;
    Tween rawImageTween;
    /// Each random name's scale over its step, and the actual name's.
    Curve namePopCurve = Curve::Constant(0);
    Curve namePopCurveLast = Curve::Constant(0);

    REFLECT(MenuRound1Searching, Ui,
            FIELDS(searchingDuration, searchingNumberOfName, rawImageCamera, rawImageCanvasGroup, renderLayer,
                   playerNameText, opponentNameText, opponentNameCanvasGroup, searchPlayerCanvasGroup,
                   countdownCanvasGroup, countdown, namePopCurve, namePopCurveLast))
};

} // namespace topsix
