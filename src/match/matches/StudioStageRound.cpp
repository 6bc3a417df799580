// The round's screens on the studio: the intro's offers and tutorial, the question and its skip, the result with the
// answers and the scores, and the claim of coins.

#include "match/matches/StudioStage.h"

#include "services/ads/audio/AudioAds.h"

#include "engine/tween/Tween.h"
#include "framework/ui/transitions/Immediate.h"
#include "input/answers/MenuAnswersRecap.h"
#include "input/answers/MenuInputBottom.h"
#include "match/contestants/ContestantData.h"
#include "match/matches/Match.h"
#include "match/matches/Round.h"
#include "match/questions/Questions.h"
#include "match/screens/intros/MenuTutorial.h"
#include "match/screens/intros/MenuTutorialFirstMatch.h"
#include "match/screens/popups/MenuHint.h"
#include "match/screens/question/MenuQuestion.h"
#include "match/screens/results/MenuScoreRecap.h"
#include "match/screens/results/MenuVictory.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Scenery.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "meta/screens/rewards/MenuClaimReward.h"
#include "meta/screens/skin_offers/MenuSkinOfferPack.h"
#include "services/ads/VorlaAdvertisement.h"

namespace topsix::Matches {
namespace {

/// The skip offer comes this long after the question, in unscaled seconds, and drains away in `skipDuration`.
constexpr float skipButtonDelay = 1;
constexpr float skipDuration = 5;
/// From the skip offer to its tutorial card.
constexpr float skipTutoDelay = 0.5f;
// Seconds the buzzers take to go when the answers' recap opens.
constexpr float buzzerHideDuration = 0.5f;

void ShowBackground() {
    if (const Handle<BackgroundBlackDefault> background = BackgroundBlackDefault::Instance())
        background->ShowBackground();
}

void HideBackground() {
    if (const Handle<BackgroundBlackDefault> background = BackgroundBlackDefault::Instance())
        background->HideBackground();
}

/// Hides the screens that are there; the step ends when all have gone.
template <class... Screens>
void HideFor(TaskCondition& step) {
    (
        [&step] {
            // Each screen present takes a condition of its own, so the step lasts as long as the
            // slowest of them.
            if (const Handle<Screens> screen = Screens::Instance())
                screen->Hide(step.Condition());
        }(),
        ...);
    // Comes after the hides: with no screen there, no condition is pending and this call is what
    // ends the step.
    step.CheckCondition();
}

/// Both sides' colours, and the scores at 0.
void ResetScores(MenuQuestion& screen, const Round& round) {
    if (const auto& player = round.Owner().PlayerContestantData())
        screen.SetPlayer1Color(player->contestantColor.ui);
    if (const auto& opponent = round.Owner().OpponentContestantData())
        screen.SetPlayer2Color(opponent->contestantColor.ui);
    // Reset even when a contestant's data is missing; only the colour is then left as it was.
    screen.SetPlayer1Score(0);
    screen.SetPlayer2Score(0);
}

/// A tutorial card over the black background, until its button is pressed and it has gone.
template <class Card>
void AddCard(TaskSequence& sequence, std::function<void(Card&)> setUp = {}) {
    // Two steps, one that waits for the button and one that waits for the card to leave. Without a
    // card the first ends at once and shows no background.
    sequence
        .AddTaskCondition([setUp](TaskCondition& step) {
            if (const Handle<Card> card = Card::Instance()) {
                ShowBackground();
                // The set-up runs before `Show`, so the card appears with its text in place.
                if (setUp)
                    setUp(*card);
                card->SetContinueCallback(step.Condition());
                card->Show();
            }
            step.CheckCondition();
        })
        .AddTaskCondition([](TaskCondition& step) {
            HideFor<Card>(step);
            // Starts together with the card's own hiding, not after it; only the card is waited
            // for.
            HideBackground();
        });
}

} // namespace

// Builds the intro from the flags, in the order hint, skin pack, tutorial, question. The first
// three are optional and the question step is always added, so `done` is reached with all flags
// off too.
void StudioStage::PlayIntro(Round& round, const RoundIntro& flags, Callback<> done) {
    // Stops an intro still running, whose later steps would otherwise act on the new round's
    // screens.
    intro.Destroy();
    intro = TaskSequence(this);
    if (flags.showHint) {
        // The flags are captured by copy because the steps run after this method has returned,
        // when the caller's object may be gone.
        intro.AddTaskCondition([flags](TaskCondition& step) {
            if (const Handle<MenuHint> hint = MenuHint::Instance()) {
                ShowBackground();
                hint->SetOnFinishCallback(step.Condition());
                hint->Show();
                if (flags.freeHint)
                    hint->SetFreeHint();
            }
            step.CheckCondition();
        });
        // The background stays for a skin pack or a tutorial that follows.
        intro.AddTaskCondition([flags](TaskCondition& step) {
            HideFor<MenuHint>(step);
            // With a tutorial or a pack to come, hiding here would make the background blink
            // between two screens.
            if (!flags.showTutorial && !flags.showPackSkin)
                HideBackground();
        });
    }
    if (flags.showPackSkin) {
        intro.AddTaskCondition([](TaskCondition& step) {
            if (const Handle<MenuSkinOfferPack> pack = MenuSkinOfferPack::Instance()) {
                pack->Show();
                pack->SetOnFinishCallback(step.Condition());
            }
            step.CheckCondition();
        });
        intro.AddTaskCondition([flags](TaskCondition& step) {
            HideFor<MenuSkinOfferPack>(step);
            if (!flags.showTutorial)
                HideBackground();
        });
    }
    // The first match's card takes precedence, so one tutorial at most is added. It needs no text,
    // while the other card is given the tournament's data.
    if (flags.showTutorial && flags.tutorialFirstMatch)
        AddCard<MenuTutorialFirstMatch>(intro);
    else if (flags.showTutorial)
        AddCard<MenuTutorial>(intro, [&round](MenuTutorial& card) {
            if (const TournamentData* data = round.Owner().Tournament().Data())
                card.SetTournamentText(*data);
        });
    intro
        .AddTaskCondition([this, &round, flags](TaskCondition& step) {
            // The question screen must be up before the skip offer, which shows a gauge or a
            // button on it. The check comes last because `ShowSkipOffer` may take a condition from
            // this step, and that condition holds back `done`.
            ShowQuestion(round);
            ShowSkipOffer(flags, step);
            ShowAnswerBar(round);
            step.CheckCondition();
        })
        .AddTask(std::move(done))
        .Start();
}

void StudioStage::ShowQuestion(Round& round) {
    const Handle<MenuQuestion> screen = MenuQuestion::Instance();
    if (!screen)
        return;
    screen->Show();
    // Without a question the screen keeps its former text, but colours and scores are still reset.
    if (round.Question())
        screen->SetQuestion(round.Question()->question);
    ResetScores(*screen, round);
}

// Three cases. With no offer the score gauge shows at once. A plain offer comes after 1 s and does
// not hold up the intro. A taught offer takes a condition from `step`, and the intro ends only
// when its card is dismissed.
void StudioStage::ShowSkipOffer(const RoundIntro& flags, TaskCondition& step) {
    const Handle<MenuQuestion> screen = MenuQuestion::Instance();
    if (!screen)
        return;
    // An offer still pending from an earlier question would otherwise pop up over this one.
    skipOffer.Kill();
    if (!flags.showSkipQuestion) {
        screen->ShowScoreGauge();
        return;
    }
    if (!flags.showSkipQuestionTuto) {
        skipOffer = Tween::DelayedCall(this, skipButtonDelay, [screen] {
            if (!screen)
                return;
            // Asked when the delay has run out, so an ad that became ready in the meantime counts.
            // Without one the player gets the gauge in place of the button.
            const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
            if (ads && ads->IsRewardedReady())
                screen->ShowSkipButton(skipDuration, false);
            else
                screen->ShowScoreGauge();
        });
        return;
    }
    // The first skip is free and taught: the offer waits for its card to be dismissed, and so does play.
    auto dismissed = std::make_shared<bool>(false);
    // Taken now and not in the delayed call: the caller checks the step right after this method
    // returns, and would end it if nothing were pending.
    Callback<> played = step.Condition();
    skipOffer = Tween::DelayedCall(this, skipButtonDelay, [this, screen, dismissed, played] {
        // The condition has to be met on this path too, or the intro would never reach `done`.
        if (!screen)
            return played.Invoke();
        screen->ShowSkipButton(skipDuration, true, [dismissed] { return *dismissed; });
        skipTuto.Destroy();
        skipTuto = TaskSequence(this);
        // The card comes 0.5 s after the button, thus 1.5 s after the question. If the screen has
        // gone by then, the check ends the step and the sequence still runs on to release the
        // intro.
        skipTuto.AddWait(skipTutoDelay)
            .AddTaskCondition([screen](TaskCondition& card) {
                if (screen)
                    screen->ShowSkipTuto(card.Condition());
                card.CheckCondition();
            })
            .AddTask([dismissed, played] {
                *dismissed = true;
                played.Invoke();
            })
            .Start();
    });
}

// Clears the abandoned question's traces: the bar goes without a transition, and scores and
// audience return to their start. The new question arrives through `ChangeQuestion`, and
// `ResumeAfterSkip` brings the bar back.
void StudioStage::SkipQuestion(Round& round) {
    if (MenuInputBottom* bar = MenuInputBottom::Instance().Get(); bar && bar->IsDisplayed())
        bar->Hide({}, Immediate::Create());
    if (const Handle<MenuQuestion> screen = MenuQuestion::Instance())
        ResetScores(*screen, round);
    ResetAudience();
}

void StudioStage::ChangeQuestion(Round& round, Callback<> done) {
    if (const Handle<MenuQuestion> screen = MenuQuestion::Instance(); screen && round.Question())
        screen->ChangeQuestion(round.Question()->question);
    // Called at once, without waiting for the screen to finish its change.
    done.Invoke();
}

void StudioStage::ResumeAfterSkip(Round& round) {
    if (const Handle<MenuQuestion> screen = MenuQuestion::Instance())
        screen->ShowScoreGauge();
    ShowAnswerBar(round);
}

void StudioStage::ShowScore(Side side, int score) {
    if (const Handle<MenuQuestion> screen = MenuQuestion::Instance())
        side == Side::Player ? screen->SetPlayer1Score(score) : screen->SetPlayer2Score(score);
}

// Plays the banner with the avatars' reactions, then the answers, then the scores. `done` follows
// the score recap's button with that recap still on screen; `HideRoundScreens` takes it away.
void StudioStage::ShowRoundResult(Round& round, bool playerWon, Callback<> done) {
    if (const Handle<AudioAds> audio = AudioAds::Existing())
        audio->StopAudioAds();
    // A former result sequence must not go on opening recaps beside the new one.
    result.Destroy();
    result = TaskSequence(this);
    result
        .AddTaskCondition([this, &round, playerWon](TaskCondition& step) {
            if (const Handle<MenuVictory> banner = MenuVictory::Instance()) {
                banner->SetOnFinishCallback(step.Condition());
                banner->Show(MenuVictory::VictoryTypes::Round);
                const auto& winner =
                    playerWon ? round.Owner().PlayerContestantData() : round.Owner().OpponentContestantData();
                if (winner)
                    banner->SetPlayer(*winner);
            }
            if (Scenery* set = Set()) {
                if (const auto& audience = set->AudienceManager())
                    playerWon ? audience->AudiencePlayerOneVictory() : audience->AudiencePlayerTwoVictory();
                if (const auto& buzzer = playerWon ? set->BuzzerPlayer1() : set->BuzzerPlayer2())
                    buzzer->PlayWinnerParticles();
            }
            // Outside the checks for banner and set, so the avatars react even when either is
            // missing.
            Trigger(Side::Player, playerWon ? "roundVictory" : "defeat");
            Trigger(Side::Opponent, playerWon ? "defeat" : "roundVictory");
            step.CheckCondition();
        })
        .AddTaskCondition([this, &round](TaskCondition& step) {
            // The loop holds pointers to the set's buzzer handles, hence the double dereference; a
            // handle may be empty and is then skipped.
            if (Scenery* set = Set())
                for (const auto* buzzer : {&set->BuzzerPlayer1(), &set->BuzzerPlayer2()})
                    if (*buzzer)
                        (*buzzer)->HideVisual(buzzerHideDuration);
            if (const Handle<MenuAnswersRecap> recap = MenuAnswersRecap::Instance()) {
                recap->SetContinueCallback(step.Condition());
                // Filled before `Show`. A round without a question still opens the recap, only
                // with no answers passed to it.
                if (round.Question())
                    recap->SetAnswers(round.Question()->GivenAnswers());
                recap->Show();
            }
            step.CheckCondition();
        })
        .AddTaskCondition([](TaskCondition& step) { HideFor<MenuAnswersRecap>(step); })
        .AddTaskCondition([](TaskCondition& step) {
            if (const Handle<MenuScoreRecap> recap = MenuScoreRecap::Instance()) {
                recap->SetContinueCallback(step.Condition());
                recap->Show();
            }
            step.CheckCondition();
        })
        .AddTask(std::move(done))
        .Start();
}

void StudioStage::HideRoundScreens(Callback<> done, bool waitForScoreRecap) {
    // Both screens leave together, and `done` waits for the slower of those it waits for.
    auto left = std::make_shared<int>(1);
    const Callback<> gone = Callback<>::Unowned([left, done] {
        if (--*left == 0)
            done.Invoke();
    });
    const auto hide = [&](UiBase* screen, bool wait) {
        if (!screen)
            return;
        // Counted before `Hide`, which may call back before it returns. A screen that isn't waited
        // for gets an empty callback and leaves the count alone.
        if (wait)
            ++*left;
        screen->Hide(wait ? gone : Callback<>());
    };
    hide(MenuQuestion::Instance().Get(), true);
    hide(MenuScoreRecap::Instance().Get(), waitForScoreRecap);
    // Gives back the initial 1. With neither screen there, this is the call that runs `done`.
    gone.Invoke();
}

void StudioStage::ShowClaimReward(int value, Callback<> done) {
    const Handle<MenuClaimReward> claim = MenuClaimReward::Instance();
    if (!claim)
        return done.Invoke();
    // Claiming first hides the screen and passes `done` on to that hiding; if the screen has gone,
    // `done` is called directly so the match doesn't stall.
    claim->SetOnFinishCallback({this, [claim, done] {
                                    if (claim)
                                        claim->Hide(done);
                                    else
                                        done.Invoke();
                                }});
    claim->Show({}, false, Immediate::Create());
    claim->SetDefaultValue(value);
}

} // namespace topsix::Matches
