#include "match/matches/MatchPreview.h"

#include "engine/tween/Tween.h"
#include "framework/core/levels/VorlaLevel.h"
#include "framework/core/tasks/TaskSequence.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/MatchTournament.h"
#include "match/matches/StudioStage.h"
#include "match/questions/QuestionsLoader.h"
#include "match/screens/intros/MenuTransition.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/splash/SplashScreen.h"
#include "modes/tournaments/TournamentManager.h"

namespace topsix::Matches {
namespace {

/// Takes the result, and hands the end of the match back to the preview.
class PreviewTournament : public MatchTournament {
public:
    PreviewTournament(bool tutorial, Callback<> ended) : tutorial(tutorial), ended(std::move(ended)) {}

    bool IsTutorial() const override { return tutorial; }
    void MatchCompletedEnd(ResultTypes) override { ended.InvokeOnce(); }

private:
    bool tutorial;
    Callback<> ended;
};

} // namespace

void MatchPreview::OnFirstFrame() {
    // The game's start-up loads the records, the questions and the set; the first match waits for its end.
    TaskSequence(this)
        .AddWaitCondition([this] {
            const Handle<Game> game = Game::Existing();
            const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance();
            return game && game->playerSave && QuestionsLoader::Instance()->GetQuestionData() && Set() &&
                   !(splash && splash->IsDisplayed());
        })
        .AddTask([] {
            // The tournament that the start-up brought in would stand on the set; here no tournament runs.
            if (const Handle<TournamentManager> tournaments = TournamentManager::Existing())
                VorlaLevel::Instance()->UnloadLevel(tournaments->vorlaLevelKey);
        })
        .AddWait(startDelay)
        .AddTask([this] { StartMatch(); })
        .Start();
}

Scenery* MatchPreview::Set() const {
    if (scenery)
        return scenery.Get();
    const Handle<SceneryManager> manager = SceneryManager::Existing();
    return manager ? manager->Scenery().Get() : nullptr;
}

void MatchPreview::StartMatch() {
    MatchManager& manager = *MatchManager::Instance();
    if (manager.CurrentMatch())
        return;
    // What the home screen left up goes, as a tournament would take it down.
    if (const Handle<MenuTransition> cover = MenuTransition::Instance(); cover && cover->IsDisplayed())
        cover->Hide();
    if (const Handle<MenuCurrency> band = MenuCurrency::Instance(); band && band->IsDisplayed())
        band->Hide();
    Match& match = manager.LoadMatch(*manager.GetMatchTemplate());
    ContestantColor color;
    color.skin = color.ui = color.name = opponentColor;
    match.SetOpponentContestantData(ContestantData::CreateOpponentContestant(opponentName, color, opponentSkin));
    match.SetStage(std::make_shared<StudioStage>(Set()));
    match.SetTournament(std::make_shared<PreviewTournament>(tutorial, Callback<>{this, &MatchPreview::MatchEnded}));
    match.InitializeMatch();
    match.StartMatch();
}

void MatchPreview::MatchEnded() {
    Tween::DelayedCall(this, againDelay, [this] { StartMatch(); });
}

} // namespace topsix::Matches
