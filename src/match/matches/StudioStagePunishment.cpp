// The punishment of a beaten opponent on the studio: the button slides in under its camera, the player chooses, and
// the winner runs to the button and jumps on it while the reel stops on the punishment.

#include "match/matches/StudioStage.h"

#include "engine/animation/Animator.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/contestants/Contestant.h"
#include "match/matches/Match.h"
#include "match/punishments/Punishment.h"
#include "match/punishments/PunishmentButton.h"
#include "match/punishments/PunishmentCamera.h"
#include "match/punishments/PunishmentElement.h"
#include "match/screens/popups/MenuContinue.h"
#include "match/screens/popups/MenuPunishment.h"
#include "match/stage/Scenery.h"
#include "services/analytics/VorlaAnalytics.h"

namespace topsix::Matches {
namespace {

using Props = Scenery::SceneryProps;

// The button's arrival, in seconds and in its local units along x.
constexpr float cameraBlend = 1;
// In the button's local units along x: it starts 20 units to the negative side and ends at 0.
constexpr float slideFrom = -20;
constexpr float slideDuration = 0.6f;
constexpr float buttonsFade = 0.5f;

// The winner's way to the button: the run, then the jump, which lands on the cap and presses it.
constexpr float runDuration = 1;
constexpr float runTurn = 0.5f;
// The step that triggers the jump starts 0.75 s after the run begins, so it overlaps the run's own
// tweens. With `jumpDelay` the leap starts at 0.75 + 0.4 = 1.15 s, and with `pressDelay` the cap
// goes down at 1.65 s. Changing one of these shifts the whole chain.
constexpr float runToJump = 0.75f;
constexpr float jumpDelay = 0.4f;
constexpr float jumpPower = 0.8f;
constexpr float jumpDuration = 0.8f;
/// From the start of the jump to the press of the cap.
constexpr float pressDelay = 0.5f;
constexpr float pressDuration = 0.3f;
// Counted from the step that triggers the jump, because the sequence does not wait for delayed
// calls. The cap is pressed 0.4 + 0.5 = 0.9 s into this wait, which leaves 1.1 s between the press
// and the punishment.
constexpr float pressToPunishment = 2;

void Animate(Contestants::Contestant& avatar, std::string_view name) {
    if (avatar.Animator())
        avatar.Animator()->SetTrigger(name);
}

/// Turned about the upright only.
Quat FacingFrom(Vec3 from, Vec3 to) {
    // Dropping the height keeps the avatar upright on a slope or step: from (0, 0, 0) to (3, 1, 4)
    // the way becomes (3, 0, 4) and the direction (0.6, 0, 0.8). With both points on one vertical
    // the length is 0 and cannot be normalized, hence the fallback.
    Vec3 way = to - from;
    way.y = 0;
    return glm::length(way) > 0 ? LookRotation(Normalized(way)) : noRotation;
}

} // namespace

// `done` is called on one of three paths: at once when the set, the button or the menu is missing,
// from the menu's callback when the player declines, or at the end of `PlayPunishment`.
void StudioStage::PunishmentChoice(Match& match, Callback<> done) {
    Scenery* set = Set();
    const Handle<MenuPunishment> menu = MenuPunishment::Instance();
    if (!set || !set->PunishmentButton() || !menu)
        return done.Invoke();
    if (const Handle<ManagedCamera>& camera = set->PunishmentCamera())
        camera->Transition(cameraBlend);
    // The camera widens with the screen's shape, unless the screen tells it so itself.
    if (auto& screen = Punishments::PunishmentCamera::Screen::Get(); !screen.safeAreaRatio)
        screen.safeAreaRatio = [menu] { return menu ? menu->SafeAreaRatio() : 0; };

    // Deferred even with a delay of 0, so the set is asked for again instead of using the pointer
    // taken above, which may no longer hold when the call runs.
    Tween::DelayedCall(this, 0, [this] {
        Scenery* shown = Set();
        if (!shown)
            return;
        // The button's flag is added to the props already displayed; setting the flag alone would
        // drop the others.
        shown->SetDisplayedSceneryProps(static_cast<Props>(static_cast<int>(shown->DisplayedSceneryProps()) |
                                                           static_cast<int>(Props::PunishmentButton)));
        const auto* button = shown->PunishmentButton()->GetComponent<Punishments::PunishmentButton>();
        if (button && button->Visual())
            TweenLocalPosition(button->Visual(), horizontalAxis, 0, slideDuration)
                .From(slideFrom)
                .SetEase(Ease::OutSine);
    });
    // The callback keeps a reference to `match`, which has to live until the player has chosen.
    // The menu itself may be gone by then and is checked before its buttons are faded.
    menu->SetOnFinishCallback({this, [this, &match, menu, done](bool punish, Punishments::PunishmentElement* element) {
                                   if (menu)
                                       menu->HideButtons(buttonsFade);
                                   if (punish)
                                       PlayPunishment(match, element, done);
                                   else
                                       done.Invoke();
                               }});
    // The delay equals the slide's length, so the choice appears as the button arrives.
    Tween::DelayedCall(this, slideDuration, [menu] {
        if (!menu)
            return;
        if (!menu->IsDisplayed())
            menu->Show();
        menu->ShowButtons(buttonsFade);
    });
}

// Runs as one sequence: run, jump and press, punishment, card, `done`. Without a button, a winner,
// an opponent or a punishment to play, it calls back before any step is built.
void StudioStage::PlayPunishment(Match& match, Punishments::PunishmentElement* element, Callback<> done) {
    Scenery* set = Set();
    auto* button = set ? set->PunishmentButton()->GetComponent<Punishments::PunishmentButton>() : nullptr;
    Contestants::Contestant* winner = match.PlayerContestant().Get();
    if (!button || !winner || !match.OpponentContestant())
        return done.Invoke();

    // The reel lands on the library's pick, which counts, even when another one is played.
    const Ref<Punishments::PunishmentElement> pick = button->SetupSlotMachineStop();
    // The menu's element wins over the reel's pick. `chosen` is a raw pointer that may point at
    // the pick, so the punishment step captures `pick` as well, to keep it alive until then.
    const Punishments::PunishmentElement* chosen = element ? element : pick.get();
    if (!chosen)
        return done.Invoke();
    VorlaAnalytics::Instance()->EventCustom("Punishment").AddParameter("Punishment_ID", chosen->AnalyticsName()).Send();

    const Handle<SceneObject> runner = winner->GetObject();
    const Handle<Punishments::PunishmentButton> pressed = button;
    // A sequence left from an earlier punishment must stop before its variable is reused, or both
    // would drive the avatar.
    punishment.Destroy();
    punishment = TaskSequence(this);
    punishment
        .AddTask([this, runner, pressed] {
            const SceneObject& start = *pressed->StartJumpTarget();
            // Two turns frame the run: towards the start point during the first 0.5 s, then, from
            // 1 s on, into that point's own rotation, so that the winner faces the way the jump
            // needs.
            Sequence run(this);
            run.Insert(0, TweenPosition(runner, start.Position(), runDuration));
            run.Insert(0, TweenRotation(runner, FacingFrom(runner->Position(), start.Position()), runTurn));
            run.Insert(runDuration, TweenRotation(runner, start.Rotation(), runTurn));
            run.SetEase(Ease::InSine);
            if (auto* avatar = runner->GetComponent<Contestants::Contestant>())
                Animate(*avatar, "run");
        })
        .AddWait(runToJump)
        .AddTask([this, runner, pressed] {
            if (auto* avatar = runner->GetComponent<Contestants::Contestant>())
                Animate(*avatar, "jump");
            Tween::DelayedCall(this, jumpDelay, [runner, pressed] {
                if (runner && pressed)
                    TweenJump(runner, pressed->TopButtonTarget()->Position(), jumpPower, 1, jumpDuration);
            });
            // The press falls 0.5 s into a jump of 0.8 s, before the jump tween has ended.
            // Haptics, cap and reel stop share this one call so that they coincide.
            Tween::DelayedCall(this, jumpDelay + pressDelay, [pressed] {
                if (!pressed)
                    return;
                VibrationManager::Instance()->HapticHeavyImpact();
                pressed->PlayButtonGoDown(pressDuration);
                pressed->StopSlotMachine();
            });
        })
        .AddWait(pressToPunishment)
        .AddTaskCondition([&match, pick, chosen](TaskCondition& step) {
            if (const Handle<Contestants::Contestant>& victim = match.OpponentContestant())
                match.SetPunishment(
                    Punishments::Punishment::PlayPunishment(chosen->Punishment(), *victim, step.Condition()));
            // Ends the step at once when no condition was handed out, as without an opponent;
            // otherwise the step waits for the punishment to finish.
            step.CheckCondition();
        })
        .AddTaskCondition([](TaskCondition& step) {
            if (const Handle<MenuContinue> card = MenuContinue::Instance()) {
                card->SetContinueCallback(step.Condition());
                card->Show();
            }
            step.CheckCondition();
        })
        .AddTask([done] {
            // The card is told to hide, but `done` does not wait for it to be gone.
            if (const Handle<MenuContinue> card = MenuContinue::Instance())
                card->Hide();
            done.Invoke();
        })
        .Start();
}

} // namespace topsix::Matches
