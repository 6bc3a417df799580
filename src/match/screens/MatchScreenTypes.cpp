/*
 * Passes the component types of the match's screens to `AddTypes`, grouped by kind: the question
 * and the victory banner, the testers' screens, the popups, the results and the intros. The
 * includes reach further than the types named in the calls, to shapes, particles and the
 * tournament banner. A header is therefore not known to be superfluous just because no call names
 * its type.
 */
#include "match/MatchTypes.h"

#include "engine/assets/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "framework/ui/widgets/RawImageCamera.h"
#include "match/contestants/Contestant.h"
#include "match/screens/MatchScreensPreview.h"
#include "match/screens/debug/DebugLocalization.h"
#include "match/screens/debug/DebugPunishment.h"
#include "match/screens/debug/DebugQuestions.h"
#include "match/screens/debug/MenuQuestionDebug.h"
#include "match/screens/debug/MenuTournamentDebug.h"
#include "match/screens/intros/MenuHintTuto.h"
#include "match/screens/intros/MenuRound1Searching.h"
#include "match/screens/intros/MenuRound2.h"
#include "match/screens/intros/MenuRound3.h"
#include "match/screens/intros/MenuRoundPreLoading.h"
#include "match/screens/intros/MenuTransition.h"
#include "match/screens/intros/MenuTutorial.h"
#include "match/screens/intros/MenuTutorialFirstMatch.h"
#include "match/screens/intros/RoundCountdown.h"
#include "match/screens/popups/MenuContinue.h"
#include "match/screens/popups/MenuHint.h"
#include "match/screens/popups/MenuPunishment.h"
#include "match/screens/popups/MenuPuzzle.h"
#include "match/screens/popups/MenuRevive.h"
#include "match/screens/question/HudLayout.h"
#include "match/screens/question/MenuQuestion.h"
#include "match/screens/results/LineResult.h"
#include "match/screens/results/MenuScoreRecap.h"
#include "match/screens/results/MenuVictory.h"
#include "match/screens/results/PlayerWinner.h"
#include "modes/tournaments/TournamentBanner.h"

namespace topsix {

void AddMatchScreenTypes() {
    // `MatchScreensPreview` is no screen itself but the component that drives the test scene, and
    // it is added along with the screens.
    AddTypes<MenuQuestion, Uis::MenuQuestions::HudLayout, MenuVictory, MatchScreensPreview>();
    // The testers' screens are added whatever `Settings.debug` says. `PunishmentButton` is here as
    // well because `DebugPunishment` clones one for each punishment.
    AddTypes<MenuQuestionDebug, DebugQuestions, DebugPunishment, Uis::DebugPunishments::PunishmentButton,
             MenuTournamentDebug, DebugLocalization>();
    // The preview shows these popups too, except `MenuPuzzle`.
    AddTypes<MenuContinue, MenuHint, MenuPunishment, MenuPuzzle, MenuRevive>();
    AddTypes<LineResult, PlayerWinner, MenuScoreRecap>();
    AddTypes<MenuRound1Searching, MenuTutorial, MenuHintTuto>();
    // Of the intros, the preview steps through `MenuRound2` and `MenuTutorialFirstMatch`.
    AddTypes<RoundCountdown, MenuRound2, MenuRound3, MenuRoundPreLoading, MenuTransition, MenuTutorialFirstMatch>();
}

} // namespace topsix
