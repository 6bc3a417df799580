#include "match/matches/StudioStage.h"

#include "match/contestants/ContestantData.h"
#include "match/matches/Match.h"
#include "match/stage/Area.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryManager.h"

namespace topsix::Matches {
namespace {

using Props = Scenery::SceneryProps;
using Anim = topsix::Props::Buzzer::AnswerDisplayAnimTypes;

constexpr float buzzerHideDuration = 0.5f;

Props operator|(Props a, Props b) {
    return static_cast<Props>(static_cast<int>(a) | static_cast<int>(b));
}

void Dress(topsix::Props::Buzzer* buzzer, topsix::Props::Area* area, const ContestantData* data) {
    if (!data)
        return;
    if (buzzer)
        buzzer->SetName(data->name);
    if (area)
        area->SetColor(data->contestantColor.ui);
}

} // namespace

Scenery* StudioStage::Set() const {
    if (scenery)
        return scenery.Get();
    return dynamic_cast<Scenery*>(SceneryManager::Instance()->Scenery().Get());
}

void StudioStage::InitializeMatch(Match& match) {
    Scenery* set = Set();
    if (!set)
        return;
    set->SetDisplayedSceneryProps(set->DisplayedSceneryProps() | Props::BuzzerPlayer | Props::BuzzerOpponent |
                                  Props::AreaPlayer | Props::AreaOpponent);
    Dress(set->BuzzerPlayer1().Get(), set->AreaPlayer1().Get(), match.PlayerContestantData().get());
    Dress(set->BuzzerPlayer2().Get(), set->AreaPlayer2().Get(), match.OpponentContestantData().get());
}

void StudioStage::StartMatch(Match&) {
    if (Scenery* set = Set()) {
        set->SetSceneryState(Scenery::SceneryStates::Match);
        set->SetDisplayedSceneryProps(set->DisplayedSceneryProps() | Props::InGameAdsBillboard);
    }
}

void StudioStage::ResetAudience() const {
    Scenery* set = Set();
    if (!set)
        return;
    if (const auto& audience = set->AudienceManager())
        audience->ResetAudience();
    for (const auto* area : {&set->AreaPlayer1(), &set->AreaPlayer2()})
        if (*area)
            (*area)->ResetAudienceCharacterPosition();
}

void StudioStage::ResetEndRound(Match&) {
    ResetAudience();
    if (Scenery* set = Set())
        for (const auto* buzzer : {&set->BuzzerPlayer1(), &set->BuzzerPlayer2()})
            if (*buzzer)
                (*buzzer)->ShowVisual(0);
}

void StudioStage::CleanUp(Match&) {
    if (Scenery* set = Set())
        set->SetDisplayedSceneryProps(Props::None);
}

void StudioStage::ChangeQuestion(Round&, Callback<> done) {
    ResetAudience();
    done.Invoke();
}

void StudioStage::PressButton(Side side, bool good) {
    Scenery* set = Set();
    if (!set)
        return;
    const auto& buzzer = side == Side::Player ? set->BuzzerPlayer1() : set->BuzzerPlayer2();
    if (buzzer)
        buzzer->AnswerDisplayAnim(good ? Anim::Good : Anim::Bad);
}

void StudioStage::MoveAudience(Side side, float percent, float percentageLeft, int leftAnswers) {
    Scenery* set = Set();
    if (!set || !set->AudienceManager())
        return;
    if (side == Side::Player)
        set->AudienceManager()->MoveAudienceToPlayerOne(percent, percentageLeft, leftAnswers);
    else
        set->AudienceManager()->MoveAudienceToPlayerTwo(percent, percentageLeft, leftAnswers);
}

void StudioStage::ShowRoundResult(Round&, bool playerWon, Callback<> done) {
    if (Scenery* set = Set()) {
        if (const auto& audience = set->AudienceManager())
            playerWon ? audience->AudiencePlayerOneVictory() : audience->AudiencePlayerTwoVictory();
        const auto& winner = playerWon ? set->BuzzerPlayer1() : set->BuzzerPlayer2();
        if (winner)
            winner->PlayWinnerParticles();
        for (const auto* buzzer : {&set->BuzzerPlayer1(), &set->BuzzerPlayer2()})
            if (*buzzer)
                (*buzzer)->HideVisual(buzzerHideDuration);
    }
    done.Invoke();
}

} // namespace topsix::Matches
