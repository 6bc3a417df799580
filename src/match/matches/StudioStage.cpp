#include "match/matches/StudioStage.h"

#include "framework/cameras/ManagedCamera.h"
#include "input/answers/MenuInputBottom.h"
#include "match/contestants/ContestantData.h"
#include "match/matches/Match.h"
#include "match/matches/Round.h"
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

/// Null while the game's screens hold no answer bar.
MenuInputBottom* Bar() {
    return MenuInputBottom::Instance().Get();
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
    // The match is seen through its own camera from the first frame, without a blend.
    if (const Handle<ManagedCamera>& camera = set->MatchCamera())
        camera->Transition(0);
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

void StudioStage::ShowAnswerBar(Match& match, Round& round) {
    MenuInputBottom* bar = Bar();
    if (!bar)
        return;
    bar->Show();
    if (const auto& player = match.PlayerContestantData())
        bar->SetPlayer1Color(player->contestantColor.ui);
    if (const auto& opponent = match.OpponentContestantData())
        bar->SetPlayer2Color(opponent->contestantColor.ui);
    bar->SetOnSubmit({&round, &Round::PlayerSubmit});
}

void StudioStage::ActivateInputField() {
    if (MenuInputBottom* bar = Bar())
        bar->ActivateInputField();
}

void StudioStage::DeactivateInputField() {
    if (MenuInputBottom* bar = Bar())
        bar->DeactivateInputField();
}

void StudioStage::ResetInputField() {
    if (MenuInputBottom* bar = Bar())
        bar->ResetInputField();
}

void StudioStage::ShowAnswerBox(Side side, const AnswerBox& box) {
    MenuInputBottom* bar = Bar();
    if (!bar)
        return;
    // The two lists of types keep one order.
    const AnswerBoxData data{static_cast<AnswerBoxData::AnswerBoxTypes>(box.type), box.answer, box.points, box.key};
    side == Side::Player ? bar->ShowAnswerBoxPlayer1(data) : bar->ShowAnswerBoxPlayer2(data);
}

bool StudioStage::AnswerBoxesQueueCompleted() {
    MenuInputBottom* bar = Bar();
    return !bar || bar->AnswerBoxesQueueCompleted();
}

void StudioStage::HideAnswerBar(Callback<> done) {
    MenuInputBottom* bar = Bar();
    if (bar && bar->IsDisplayed())
        bar->Hide(std::move(done));
    else
        done.Invoke();
}

} // namespace topsix::Matches
