/*
 * Builds the score table when the screen shows, then plays the current round's result as a timed
 * sequence. BuildLines fills in the rounds before the current one and their totals; Present adds
 * the current round on top, so it has to run second. ButtonSkip drops the sequence and writes the
 * final state directly. Both paths end in EnableContinue, and the cloned lines live until
 * OnHideEnd.
 */
#include "match/screens/results/MenuScoreRecap.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Checker.h"
#include "engine/render/scene/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/results/LineResult.h"
#include "match/screens/results/MenuVictory.h"
#include "match/screens/results/PlayerWinner.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "services/remote_config/VorlaRemoteConfig.h"

namespace topsix {

namespace {

using Winner = LineResult::Winner;
using Mode = PlayerWinner::DisplayModes;

// `containerIn` times both the opening and the closing scale of the container.
constexpr float containerIn = 0.5f, firstWait = 0.5f, settle = 0.1f, bannerHold = 2.5f, tapFade = 0.25f;
/// The band's width while no avatars stand on the set.
constexpr float contentWidthAlone = 800;

// Null when there is no manager or no match; each caller checks for it.
Matches::Match* CurrentMatch() {
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Instance();
    return manager ? manager->CurrentMatch() : nullptr;
}

// Each link must hold: a game with a save, the tutorial done, and the remote switch on. If one is
// missing, the skip button stays hidden.
bool FastSkip() {
    const Handle<Game> game = Game::Instance();
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    return game && game->playerSave && game->playerSave->IsTutoDone() && remote &&
           remote->RemoteConfigs().FastSkipMenu2().Value();
}

} // namespace

void MenuScoreRecap::Check(const Checker& check) const {
    check.Required(playerWinner1);
    check.Required(playerWinner2);
    check.Required(lineResultDefault);
    check.Required(tapToContinue);
    check.Required(fullScreenButton);
    check.Required(skipButton);
    check.Required(containerRectTransform);
    check.Required(contentRectTransform);
}

PlayerWinner& MenuScoreRecap::Badge(bool player) const {
    return player ? *playerWinner1 : *playerWinner2;
}

void MenuScoreRecap::OnShowStart() {
    Ui::OnShowStart();
    // Duration 0 clears the badges at once, so none left from an earlier showing is seen while the
    // table opens.
    playerWinner1->Hide(0);
    playerWinner2->Hide(0);
    tapToContinue->alpha = 0;
    fullScreenButton->SetActive(false);
    skipButton->SetActive(FastSkip());
    if (const Matches::Match* match = CurrentMatch()) {
        if (match->PlayerContestantData())
            playerWinner1->SetColor(match->PlayerContestantData()->contestantColor.ui);
        if (match->OpponentContestantData())
            playerWinner2->SetColor(match->OpponentContestantData()->contestantColor.ui);
    }
    // Present indexes `lineResults` and reads the running totals from the total line, so the lines
    // must exist first.
    BuildLines();
    Present();
    TweenScale(containerRectTransform->GetObject(), 1.f, containerIn).From(0);
}

void MenuScoreRecap::BuildLines() {
    const Matches::Match* match = CurrentMatch();
    if (!match)
        return;
    int total1 = 0, total2 = 0;
    const auto& rounds = match->Rounds();
    for (size_t i = 0; i < rounds.size(); ++i) {
        const Handle<LineResult> line = lineResultDefault->Clone();
        // Moves the clone to the last place under its parent, which keeps the lines in round
        // order. The total is cloned after the loop and so lands below them.
        line->GetObject()->SetSiblingIndex(static_cast<int>(line->GetObject()->Parent()->Children().size()) - 1);
        lineResults.push_back(line);
        if (static_cast<int>(i) < match->RoundIndex()) {
            const int s1 = rounds[i]->PlayerScoreMulti(), s2 = rounds[i]->OpponentScoreMulti();
            line->InitializeRound(match->PlayerContestantData(), match->OpponentContestantData(),
                                  static_cast<int>(i) + 1, LineResult::Of(s1, s2), s1, s2);
            total1 += s1;
            total2 += s2;
        } else {
            line->InitializeRound(match->PlayerContestantData(), match->OpponentContestantData(),
                                  static_cast<int>(i) + 1, Winner::None);
        }
    }
    lineResultTotal = lineResultDefault->Clone();
    lineResultTotal->GetObject()->SetSiblingIndex(
        static_cast<int>(lineResultTotal->GetObject()->Parent()->Children().size()) - 1);
    // In the first round there is nothing to add up, so the total reads as dashes; its stored
    // scores are still 0, which Present relies on.
    if (match->RoundIndex() > 0)
        lineResultTotal->InitializeTotal(match->PlayerContestantData(), match->OpponentContestantData(), Winner::None,
                                         total1, total2);
    else
        lineResultTotal->InitializeTotal(match->PlayerContestantData(), match->OpponentContestantData(), Winner::None);
}

void MenuScoreRecap::Present() {
    const Matches::Match* match = CurrentMatch();
    const int index = match ? match->RoundIndex() : -1;
    // With no match, or an index outside the built lines, there is nothing to play, so the screen
    // goes straight to waiting for the tap.
    if (!match || index < 0 || index >= static_cast<int>(lineResults.size()) || !match->Round())
        return EnableContinue();
    const Matches::Round& round = *match->Round();
    const int s1 = round.PlayerScoreMulti(), s2 = round.OpponentScoreMulti();
    const bool last = index + 1 == static_cast<int>(match->Rounds().size());
    const Handle<LineResult> line = lineResults[static_cast<size_t>(index)];
    // Worked out now, before any count changes the total line's stored scores. A total of 30 and a
    // round of 12 give 42.
    const int total1 = lineResultTotal->Player1Score() + s1, total2 = lineResultTotal->Player2Score() + s2;

    // Ends a sequence left from before, so that two never drive the same lines.
    taskSequence.Destroy();
    taskSequence = TaskSequence(this);
    taskSequence.AddWait(firstWait).AddTask([this, line, s1, s2, last, total1, total2] {
        line->AnimateScore(s1, s2, LineResult::Of(s1, s2), scoreAnimationDuration);
        // In the last round the total is held back until the round's badge has gone, so that the
        // match result comes as a separate step.
        if (!last)
            lineResultTotal->AnimateScore(total1, total2, Winner::None, scoreAnimationDuration);
    });
    // The wait covers the count plus a short settle, so the badge appears once the numbers have
    // stopped.
    taskSequence.AddWait(scoreAnimationDuration + settle).AddTask([this, s1, s2] {
        Badge(LineResult::Of(s1, s2) == Winner::Player1).Show(Mode::RoundWinner, winnerInAnimationDuration);
    });
    // With the default durations the round badge shows at 1.1 s, hides from 2.6 s, the totals
    // count from 3.1 s and the winner is announced at 3.7 s. After the banner's hold, the tap is
    // enabled at 6.7 s; in an earlier round it is enabled at 1.6 s.
    if (last) {
        const bool playerWon = LineResult::Of(total1, total2) == Winner::Player1;
        taskSequence.AddWait(winnerIdleAnimationDuration + winnerInAnimationDuration)
            .AddTask(
                [this, s1, s2] { Badge(LineResult::Of(s1, s2) == Winner::Player1).Hide(winnerInAnimationDuration); })
            .AddWait(winnerInAnimationDuration)
            .AddTask([this, total1, total2] {
                lineResultTotal->AnimateScore(total1, total2, LineResult::Of(total1, total2), scoreAnimationDuration);
            })
            .AddWait(scoreAnimationDuration + settle)
            .AddTask([this, playerWon] { AnnounceWinner(playerWon, true); })
            .AddWait(bannerHold);
    }
    taskSequence.AddWait(winnerInAnimationDuration).AddTask([this] { EnableContinue(); }).Start();
}

// The sequence passes `openBanner` true. A skip passes false: the badge then appears without
// animation and no banner opens, but the celebration still runs.
void MenuScoreRecap::AnnounceWinner(bool playerWon, bool openBanner) {
    Badge(playerWon).Show(Mode::Winner, openBanner ? winnerInAnimationDuration : 0);
    const Matches::Match* match = CurrentMatch();
    if (const Handle<MenuVictory> banner = MenuVictory::Instance(); openBanner && match && banner) {
        banner->Show(MenuVictory::VictoryTypes::Match);
        if (const auto& winner = playerWon ? match->PlayerContestantData() : match->OpponentContestantData())
            banner->SetPlayer(*winner);
    }
    CelebrateWinner(playerWon);
}

void MenuScoreRecap::CelebrateWinner(bool playerWon) const {
    // The buzzers belong to Scenery, so the cast lets a set of another type pass without
    // particles.
    if (const Handle<SceneryManager> sceneries = SceneryManager::Existing())
        if (const auto* set = dynamic_cast<Scenery*>(sceneries->Scenery().Get())) {
            if (const auto& buzzer = playerWon ? set->BuzzerPlayer1() : set->BuzzerPlayer2())
                buzzer->PlayWinnerParticles();
        }
    // The haptics take the player's side: an opponent's win is felt as a failure.
    if (const Handle<VibrationManager> vibration = VibrationManager::Instance()) {
        if (playerWon)
            vibration->HapticSuccess();
        else
            vibration->HapticFailure();
    }
    const Matches::Match* match = CurrentMatch();
    // The buzzer and the vibration need no match; the avatars do, and the audience is left out
    // with them.
    if (!match)
        return;
    const auto react = [](const Handle<Contestants::Contestant>& avatar, std::string_view trigger) {
        if (avatar && avatar->Animator())
            avatar->Animator()->SetTrigger(trigger);
    };
    react(playerWon ? match->PlayerContestant() : match->OpponentContestant(), "victory");
    react(playerWon ? match->OpponentContestant() : match->PlayerContestant(), "defeat");
    if (const Handle<SceneryManager> sceneries = SceneryManager::Existing())
        if (const auto* set = dynamic_cast<Scenery*>(sceneries->Scenery().Get()); set && set->AudienceManager())
            playerWon ? set->AudienceManager()->AudiencePlayerOneVictory()
                      : set->AudienceManager()->AudiencePlayerTwoVictory();
}

// Runs each frame while displayed, because the avatars or the camera may move.
void MenuScoreRecap::OnFrame() {
    if (IsDisplayed())
        FollowAvatars();
}

void MenuScoreRecap::FollowAvatars() {
    // Kept as the width when a contestant, the match or the camera is missing, or when the
    // content's scale is 0.
    float width = contentWidthAlone;
    const Matches::Match* match = CurrentMatch();
    const Handle<VorlaCamera> vorla = VorlaCamera::Existing();
    if (match && match->PlayerContestant() && match->OpponentContestant() && vorla && vorla->camera) {
        const float player = vorla->camera->WorldToViewport(match->PlayerContestant()->GetObject()->Position()).x;
        const float opponent = vorla->camera->WorldToViewport(match->OpponentContestant()->GetObject()->Position()).x;
        const float scale = contentRectTransform->GetObject()->LocalScale().x;
        // The viewport gap is a fraction of the container's width, and dividing by the content's
        // own scale turns it into the units of its size. Avatars at 0.25 and 0.75 in a container
        // 1000 wide, with 200 extra, give 700 at scale 1 and 1200 at scale 0.5.
        if (scale != 0)
            width = extraContentWidth + std::abs(player - opponent) * containerRectTransform->Size().x / scale;
    }
    contentRectTransform->SetSizeDelta({width, contentRectTransform->SizeDelta().y});
}

// Turning the skip button off also disarms ButtonSkip, which tests that same state.
void MenuScoreRecap::EnableContinue() {
    TweenAlpha(tapToContinue, 1, tapFade);
    fullScreenButton->SetActive(true);
    skipButton->SetActive(false);
}

void MenuScoreRecap::ButtonSkip() {
    // A skip counts only while its button is on, so a second call after EnableContinue does
    // nothing.
    if (!skipButton->IsActiveSelf())
        return;
    if (const Handle<MenuVictory> banner = MenuVictory::Instance(); banner && banner->IsShownOrAlmost())
        banner->Skip();
    // Must precede the final values, or a pending task could start counting or show a badge over
    // them.
    taskSequence.Destroy();
    const Matches::Match* match = CurrentMatch();
    if (!match)
        return EnableContinue();
    int total1 = 0, total2 = 0;
    bool finished = true;
    int lastCompleted = -1;
    const auto& rounds = match->Rounds();
    // Bounded by both lists, as a round without a built line has nowhere to write its score.
    for (size_t i = 0; i < rounds.size() && i < lineResults.size(); ++i) {
        if (!rounds[i]->IsCompleted()) {
            finished = false;
            continue;
        }
        const int s1 = rounds[i]->PlayerScoreMulti(), s2 = rounds[i]->OpponentScoreMulti();
        // SetScore also kills a count in progress on that line, so the final number is not
        // overwritten by a later tick.
        lineResults[i]->SetScore(s1, s2, LineResult::Of(s1, s2));
        total1 += s1;
        total2 += s2;
        lastCompleted = static_cast<int>(i);
    }
    lineResultTotal->SetScore(total1, total2, LineResult::Of(total1, total2));
    // Clears whatever badge the sequence had reached before the right one is shown.
    playerWinner1->Hide(0);
    playerWinner2->Hide(0);
    // With all rounds completed the match winner is announced; otherwise the badge goes to the
    // winner of the last completed round, and with none completed no badge shows.
    if (finished) {
        AnnounceWinner(LineResult::Of(total1, total2) == Winner::Player1, false);
    } else if (lastCompleted >= 0) {
        const auto& round = rounds[static_cast<size_t>(lastCompleted)];
        Badge(LineResult::Of(round->PlayerScoreMulti(), round->OpponentScoreMulti()) == Winner::Player1)
            .Show(Mode::RoundWinner, 0);
    }
    EnableContinue();
}

void MenuScoreRecap::OnHideStart() {
    Ui::OnHideStart();
    // The lines stay in place while the container shrinks; they are released in OnHideEnd.
    TweenScale(containerRectTransform->GetObject(), 0.f, containerIn);
}

void MenuScoreRecap::OnHideEnd() {
    Ui::OnHideEnd();
    // Stopped before the lines are returned, since its tasks still use them.
    taskSequence.Destroy();
    for (const Handle<LineResult>& line : lineResults)
        if (line)
            line->Unclone();
    if (lineResultTotal)
        lineResultTotal->Unclone();
    // Emptied so that the next showing starts at index 0 and line i again matches round i.
    lineResults.clear();
    lineResultTotal = {};
}

} // namespace topsix
