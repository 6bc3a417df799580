/*
 * Shows a match in the studio: the scenery with its buzzers, areas and audience, the two avatars,
 * the answer bar and the screens between rounds. InitializeMatch comes first, because it stores
 * the match through which Avatar finds the contestants, and CleanUp clears that pointer again.
 * Scenery, avatars, bar and menus may each be missing, and the methods then skip that part. A
 * method that takes `done` hands it to the screen or sequence it waits for, or calls it directly
 * when there is nothing to wait for.
 */
#include "match/matches/StudioStage.h"

#include "engine/animation/Animator.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/ui/transitions/Immediate.h"
#include "input/answers/MenuInputBottom.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/contestants/ContestantIkHelper.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/Round.h"
#include "match/screens/intros/MenuRound2.h"
#include "match/screens/intros/MenuRound3.h"
#include "match/screens/intros/MenuRoundPreLoading.h"
#include "match/screens/intros/MenuTransition.h"
#include "match/screens/popups/MenuPunishment.h"
#include "match/stage/Area.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "services/ads/campaign/MonetizrManager.h"

namespace topsix::Matches {
namespace {

using Props = Scenery::SceneryProps;
using Anim = topsix::Props::Buzzer::AnswerDisplayAnimTypes;

// Treats the props as bit flags, so that a caller can add some to those already displayed.
Props operator|(Props a, Props b) {
    return static_cast<Props>(static_cast<int>(a) | static_cast<int>(b));
}

// The buzzer and the area are spelled out from `topsix` because the alias `Props` above hides the
// namespace of that name. Either may be null and is then left out, and without data nothing is
// changed.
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

/// An avatar at the buzzer's place, under the game's object when there is one, dressed and given the match's clips.
Handle<Contestants::Contestant> Spawn(const topsix::Props::Buzzer* buzzer, const std::shared_ptr<ContestantData>& data,
                                      const Match& match) {
    const Settings& settings = *Settings::Instance();
    // An empty handle is a normal result here, so whoever uses an avatar has to test it first.
    if (!buzzer || !data || !settings.contestant)
        return {};
    // A buzzer without a character target lends its own position and rotation.
    const SceneObject* place = buzzer->CharacterTarget() ? buzzer->CharacterTarget().Get() : buzzer->GetObject();
    // Under a switched-off object an avatar would not be seen.
    const Handle<Game> game = Game::Existing();
    SceneObject* parent = game && game->GetObject()->IsActive() ? game->GetObject() : nullptr;
    Contestants::Contestant& made = settings.InstanciateContestant(place->Position(), place->Rotation(), parent);
    made.SetFromContestantData(data);
    if (match.contestantAnimatorController && made.Animator())
        made.Animator()->SetController(match.contestantAnimatorController);
    return &made;
}

} // namespace

// Prefers the scenery set on this stage and otherwise asks the manager on every call, without
// storing the answer, so a change of scenery there is followed. The result is null without a
// manager or when its scenery is of another type.
Scenery* StudioStage::Set() const {
    if (scenery)
        return scenery.Get();
    const Handle<SceneryManager> sceneries = SceneryManager::Existing();
    return sceneries ? dynamic_cast<Scenery*>(sceneries->Scenery().Get()) : nullptr;
}

void StudioStage::InitializeMatch(Match& match) {
    Scenery* set = Set();
    if (!set)
        return;
    // The match is seen through its own camera from the first frame, without a blend.
    if (const Handle<ManagedCamera>& camera = set->MatchCamera())
        camera->Transition(0);
    // Adds to the displayed props instead of replacing them, so what the scenery already shows
    // stays.
    set->SetDisplayedSceneryProps(set->DisplayedSceneryProps() | Props::BuzzerPlayer | Props::BuzzerOpponent |
                                  Props::AreaPlayer | Props::AreaOpponent);
    Dress(set->BuzzerPlayer1().Get(), set->AreaPlayer1().Get(), match.PlayerContestantData().get());
    Dress(set->BuzzerPlayer2().Get(), set->AreaPlayer2().Get(), match.OpponentContestantData().get());
    // Avatar reads the contestants through this pointer and keeps no copies. It is not reached
    // without a set, in which case no avatars are spawned either.
    this->match = &match;
    match.SetContestants(Spawn(set->BuzzerPlayer1().Get(), match.PlayerContestantData(), match),
                         Spawn(set->BuzzerPlayer2().Get(), match.OpponentContestantData(), match));
}

Contestants::Contestant* StudioStage::Avatar(Side side) const {
    if (!match)
        return nullptr;
    return (side == Side::Player ? match->PlayerContestant() : match->OpponentContestant()).Get();
}

void StudioStage::Trigger(Side side, std::string_view name) const {
    if (Contestants::Contestant* avatar = Avatar(side); avatar && avatar->Animator())
        avatar->Animator()->SetTrigger(name);
}

void StudioStage::StartMatch(Match& match) {
    if (Scenery* set = Set())
        set->SetSceneryState(Scenery::SceneryStates::Match);
    StartNextRound(match);
}

void StudioStage::StartNextRound(Match&) {
    // Each round shows the billboard again: a resumed match starts with a round, not with `StartMatch`.
    if (Scenery* set = Set())
        set->SetDisplayedSceneryProps(set->DisplayedSceneryProps() | Props::InGameAdsBillboard);
}

void StudioStage::ResetAudience() const {
    Scenery* set = Set();
    if (!set)
        return;
    if (const auto& audience = set->AudienceManager())
        audience->ResetAudience();
    // The list holds pointers to the handles, so the first dereference gives the handle to test
    // and the second the area itself.
    for (const auto* area : {&set->AreaPlayer1(), &set->AreaPlayer2()})
        if (*area)
            (*area)->ResetAudienceCharacterPosition();
}

void StudioStage::ResetEndRound(Match&) {
    ResetAudience();
    // Off and on again, an animator starts over from its first state: the reactions to a round end there.
    for (const Side side : {Side::Player, Side::Opponent})
        if (Contestants::Contestant* avatar = Avatar(side); avatar && avatar->Animator()) {
            SceneObject* rig = avatar->Animator()->GetObject();
            rig->SetActive(false);
            rig->SetActive(true);
        }
    if (Scenery* set = Set())
        for (const auto* buzzer : {&set->BuzzerPlayer1(), &set->BuzzerPlayer2()})
            if (*buzzer)
                (*buzzer)->ShowVisual(0);
}

// `next` counts from zero: 1 is the second round and gets MenuRound2, while other values get
// MenuRound3. The order is cover, campaign popup if due, countdown, then `done`.
void StudioStage::ShowRoundTransition(Match&, int next, Callback<> done) {
    const Handle<MenuRoundPreLoading> cover = MenuRoundPreLoading::Instance();
    transition.Destroy();
    transition = TaskSequence(this);
    transition.AddTaskCondition([cover](TaskCondition& step) {
        if (cover)
            cover->Show(step.Condition());
        // Lets the step end when there was no cover to take a condition. The later steps close the
        // same way, so a missing screen does not hold up the round.
        step.CheckCondition();
    });
    // After the second round the brand campaigns may show their daily popup; the third round's intro waits for it.
    if (next == 2)
        transition.AddTaskCondition([](TaskCondition& step) {
            if (const Handle<MonetizrManager> campaigns = MonetizrManager::Existing())
                campaigns->ShowDailyPopup(step.Condition());
            step.CheckCondition();
        });
    transition
        .AddTaskCondition([next](TaskCondition& step) {
            if (next == 1) {
                if (const Handle<MenuRound2> countdown = MenuRound2::Instance()) {
                    // The callback is set before the countdown is shown, so that its end cannot
                    // come before someone listens.
                    countdown->SetOnFinishCallback(step.Condition());
                    countdown->Show();
                }
            } else if (const Handle<MenuRound3> countdown = MenuRound3::Instance()) {
                countdown->SetOnFinishCallback(step.Condition());
                countdown->Show();
            }
            step.CheckCondition();
        })
        .AddTask(std::move(done))
        .Start();
}

// The cover goes at once, without an animation, and the countdown screen that is still up hides in
// its own way. `done` is used on exactly one of the three paths, since moving it leaves nothing
// for a second call.
void StudioStage::HideRoundTransition(Callback<> done) {
    if (const Handle<MenuRoundPreLoading> cover = MenuRoundPreLoading::Instance(); cover && cover->IsDisplayed())
        cover->Hide({}, Immediate::Create());
    const Handle<MenuRound2> second = MenuRound2::Instance();
    const Handle<MenuRound3> third = MenuRound3::Instance();
    if (second && second->IsDisplayed())
        second->Hide(std::move(done));
    else if (third && third->IsDisplayed())
        third->Hide(std::move(done));
    else
        done.Invoke();
}

void StudioStage::ShowTransition(Callback<> done) {
    if (const Handle<MenuTransition> cover = MenuTransition::Instance())
        cover->Show(std::move(done));
    else
        done.Invoke();
}

void StudioStage::CleanUp(Match&) {
    // The sequences stop first, because a step that ran later could still reach for a round or a
    // match that is being taken down.
    for (TaskSequence* running : {&intro, &skipTuto, &result, &transition, &punishment})
        running->Destroy();
    if (const Handle<BackgroundBlackDefault> background = BackgroundBlackDefault::Instance())
        background->HideBackground();
    if (const Handle<MenuPunishment> menu = MenuPunishment::Instance(); menu && menu->IsDisplayed())
        menu->Hide();
    // Replaces the whole set of flags, unlike the calls elsewhere that add to it, so the billboard
    // goes too.
    if (Scenery* set = Set())
        set->SetDisplayedSceneryProps(Props::None);
    // The match takes the avatars and the punishment with it when it is unloaded, right after this.
    match = nullptr;
}

void StudioStage::Unload(Match&) {
    ResetAudience();
}

void StudioStage::PressButton(Side side, bool good) {
    Scenery* set = Set();
    if (!set)
        return;
    const auto& buzzer = side == Side::Player ? set->BuzzerPlayer1() : set->BuzzerPlayer2();
    if (!buzzer)
        return;
    // The buzzer shows the outcome even when there is no avatar to press it.
    buzzer->AnswerDisplayAnim(good ? Anim::Good : Anim::Bad);
    if (Contestants::Contestant* avatar = Avatar(side)) {
        // The hand gets its target before the trigger starts the press, so the movement already
        // knows this side's button.
        if (avatar->ContestantIkHelper())
            avatar->ContestantIkHelper()->SetButtonTarget(buzzer->ButtonTarget());
        Trigger(side, "button");
    }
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

void StudioStage::ShowAnswerBar(Round& round) {
    MenuInputBottom* bar = Bar();
    if (!bar)
        return;
    bar->Show();
    if (const auto& player = round.Owner().PlayerContestantData())
        bar->SetPlayer1Color(player->contestantColor.ui);
    if (const auto& opponent = round.Owner().OpponentContestantData())
        bar->SetPlayer2Color(opponent->contestantColor.ui);
    bar->ResetInputField();
    // Binds the bar to this very round, so the next round has to call ShowAnswerBar again or its
    // answers would go to the old one. The field was cleared just before, so no text is left over
    // from earlier.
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
    // The type is converted by its number alone, so a new kind of box must be added at the same
    // place in both lists.
    side == Side::Player ? bar->ShowAnswerBoxPlayer1(data) : bar->ShowAnswerBoxPlayer2(data);
}

bool StudioStage::AnswerBoxesQueueCompleted() {
    MenuInputBottom* bar = Bar();
    // A missing bar counts as an empty queue; otherwise the outro of the round would wait for it
    // forever.
    return !bar || bar->AnswerBoxesQueueCompleted();
}

void StudioStage::HideAnswerBar(Callback<> done) {
    MenuInputBottom* bar = Bar();
    // A bar that is absent or already hidden has no hiding to finish, so `done` is called at once
    // and the outro goes on.
    if (bar && bar->IsDisplayed())
        bar->Hide(std::move(done));
    else
        done.Invoke();
}

} // namespace topsix::Matches
