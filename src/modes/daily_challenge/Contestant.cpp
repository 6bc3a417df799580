/*
 * Moves, dresses and animates a contestant of the daily challenge and plays its automatic choices.
 * A walk goes from MoveTo to StartWalk, either directly or held in moveAtEnd until MoveAtEnd
 * releases it; OnFrame then notices the arrival and runs the callback. PlayAi plans its choices up
 * front and, when each comes due, takes a free point at a door and sends the contestant there by
 * that same path.
 */
#include "modes/daily_challenge/Contestant.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/SkinnedMeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/core/extensions/Objects.h"
#include "framework/rendering/SmartSkinnedMeshData.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Settings.h"
#include "meta/collections/skins/Skin.h"
#include "meta/collections/skins/SkinManager.h"

#include <cmath>

namespace topsix::DailyChallenges {
namespace {

/// The skin a record asks for: the player's equipped one unless it names another. Null without a skin library.
Ref<topsix::Skin> WornSkin(const ContestantData& data) {
    const Handle<SkinManager> skins = SkinManager::Existing();
    if (!skins || !skins->GetSkinLibrary())
        return nullptr;
    const bool wearsEquipped = data.type == ContestantTypes::Player && data.skinId.empty();
    return wearsEquipped ? skins->GetEquipped() : skins->GetSkinById(data.skinId);
}

// A negative maximum counts as zero, which keeps the range from being reversed.
float RandomDelay(float most) {
    return Random::Global().Range(0.f, std::max(0.f, most));
}

} // namespace

void Contestant::OnFirstFrame() {
    if (animator)
        animator->SetFloat("CycleOffset", Random::Global().Value());
}

void Contestant::OnFrame() {
    // While the path is still being worked out, the remaining distance says nothing about arrival,
    // so those frames are passed over.
    if (moveTo && agent && !agent->IsPathPending() && agent->RemainingDistance() <= agent->stoppingDistance) {
        moveTo = false;
        agent->isStopped = true;
        // The flag and the callback are cleared before the call, since the callback may start a
        // new walk, whose own must survive.
        std::exchange(whenReachDestination, {})();
    }
    if (animator)
        animator->SetFloat("Move", moveTo ? 1.f : 0.f);
}

void Contestant::SetFromContestantData(std::shared_ptr<ContestantData> data) {
    contestantData = std::move(data);
    const bool player = contestantData->type == ContestantTypes::Player;
    if (arrowCanvasGroup)
        arrowCanvasGroup->GetObject()->SetActive(player);
    if (playerMarker)
        playerMarker->SetActive(player);
    if (arrowNameText)
        arrowNameText->SetText(contestantData->name);
    // The skin goes first because SetColor looks at it to decide whether the colour applies.
    SetSkin(WornSkin(*contestantData));
    SetColor(contestantData->contestantColor.skin);
}

void Contestant::SetSkin(Ref<topsix::Skin> worn) {
    skin = std::move(worn);
    if (skin && skin->MeshData() && mainTransform && skinnedMeshRenderer)
        skin->MeshData()->Set(*mainTransform, *skinnedMeshRenderer);
}

void Contestant::SetColor(Color color) {
    // A skin that is not coloured gets white instead of the contestant's colour; with no skin the
    // colour is used.
    if (skinnedMeshRenderer)
        skinnedMeshRenderer->SetColor(!skin || skin->IsColored() ? color : Color::White());
}

void Contestant::SetLayer(int layer) {
    if (visualObject)
        topsix::SetLayer(*visualObject, layer, true);
}

void Contestant::MoveTo(Vec3 position, bool instant, std::function<void()> reached) {
    const Handle<DailyChallenge> level = DailyChallenge::Instance();
    if (instant || !level || !level->WaitEndToMove()) {
        StartWalk(position, std::move(reached), {});
        return;
    }
    moveAtEnd = [this, position, reached = std::move(reached)](std::function<void()> extra) {
        StartWalk(position, reached, std::move(extra));
    };
}

void Contestant::MoveAtEnd(std::function<void()> callback) {
    // With no walk held, the callback is dropped without being called.
    if (!moveAtEnd)
        return;
    std::exchange(moveAtEnd, {})(std::move(callback));
}

void Contestant::StartWalk(Vec3 position, std::function<void()> reached, std::function<void()> extra) {
    moveTo = true;
    // The wrapper can be called even when both parts are empty, so OnFrame need not test it.
    whenReachDestination = [reached = std::move(reached), extra = std::move(extra)] {
        if (reached)
            reached();
        if (extra)
            extra();
    };
    if (agent) {
        agent->SetDestination(position);
        agent->isStopped = false;
    }
}

// The arrival callback is discarded, not called; a walk held in moveAtEnd stays held.
void Contestant::Stop() {
    if (agent)
        agent->isStopped = true;
    moveTo = false;
    whenReachDestination = {};
}

void Contestant::LookAt(Vec3 forward) {
    // A zero vector gives no direction, as when the camera stands straight above, so the rotation
    // is kept.
    if (forward != Vec3(0))
        GetObject()->SetRotation(LookRotation(forward, axisUp));
}

void Contestant::LookAtCamera() {
    const Handle<VorlaCamera> main = VorlaCamera::Existing();
    if (!main || !main->camera)
        return;
    Vec3 towards = main->camera->GetObject()->Position() - GetObject()->Position();
    towards.y = 0;
    LookAt(towards);
}

void Contestant::HappyDance(float randomDelay) {
    Tween::DelayedCall(this, RandomDelay(randomDelay), [this] { animator->SetTrigger("VictoryDance"); });
}

void Contestant::HappyJump(float randomDelay) {
    Tween::DelayedCall(this, RandomDelay(randomDelay), [this] { animator->SetTrigger("VictoryJump"); });
}

void Contestant::DieDefault(float randomDelay) {
    Tween::DelayedCall(this, RandomDelay(randomDelay), [this] { animator->SetTrigger("DieDefault"); });
}

// The second delay counts from the fire, not from the call: with delays of 0.4 s and 1.5 s,
// DieDefault comes at 1.9 s.
void Contestant::DieFire(Range randomSecondDelay, float randomDelay) {
    Tween::DelayedCall(this, RandomDelay(randomDelay), [this, randomSecondDelay] {
        animator->SetTrigger("DieFire");
        Tween::DelayedCall(this, randomSecondDelay.Random(), [this] { animator->SetTrigger("DieDefault"); });
    });
}

// Cuts the duration into equal slots and puts one choice in each, so the times stay in order as
// long as the placement curve stays between 0 and 1. For a duration of 10 and a count of 2.7 there
// are two slots of 5, and placements of 0.4 give the times 2 and 7. A count below 1 gives an empty
// plan.
std::vector<Contestant::AiAnswer> Contestant::PlanChoices(const Curve& count, const Curve& placement,
                                                          const std::vector<DailyChallenge::Answer>& answers,
                                                          float duration, Random& random) {
    std::vector<AiAnswer> plan;
    if (answers.empty())
        return plan;
    const int choices = static_cast<int>(std::floor(count.Evaluate(random.Value())));
    for (int k = 0; k < choices; ++k) {
        const float within = placement.Evaluate(random.Value());
        const float drawn = 100 * random.Value();
        // The first range that holds the draw wins, so the order of the answers matters where
        // ranges overlap; a draw that none holds falls to the first answer's door.
        const auto chosen = std::ranges::find_if(answers, [drawn](const DailyChallenge::Answer& answer) {
            return answer.aiAnswerPercentRange.Contain(drawn);
        });
        const float slot = duration / static_cast<float>(choices);
        plan.push_back({slot * static_cast<float>(k) + slot * within,
                        chosen != answers.end() ? chosen->door : answers.front().door});
    }
    return plan;
}

void Contestant::PlayAi(const std::vector<DailyChallenge::Answer>& answers, float duration) {
    const std::vector<AiAnswer> plan =
        PlanChoices(answerProbability, answerDurationRangeProbability, answers, duration, Random::Global());
    // Stops a plan still running from an earlier call, so that the two do not mix.
    aiChoices.Kill();
    aiChoices = Sequence(this);
    for (const AiAnswer& choice : plan)
        aiChoices.InsertCallback(choice.At, [this, door = choice.Door] {
            if (!door)
                return;
            // The point is looked for now, not while planning, because others may have taken
            // points since. With none free the choice is skipped and the contestant keeps the
            // point it had.
            Door::ContestantPoint* point = door->GetFreePoint();
            if (!point)
                return;
            SetOnContestantPoint(point);
            MoveTo(point->Position(), false, [this] { LookAtCamera(); });
        });
}

// Releases the old point before taking the new one; the other way round, taking the same point
// again would end with it released. Null just gives up the current point.
void Contestant::SetOnContestantPoint(Door::ContestantPoint* point) {
    // A point that someone else has taken over since stays theirs.
    if (onContestantPoint && onContestantPoint->Contestant().Get() == this)
        onContestantPoint->ReleasePoint();
    onContestantPoint = point;
    if (point)
        point->SetOnPoint(this);
}

void Contestant::Show() {
    visualObject->SetActive(true);
}

void Contestant::Hide() {
    visualObject->SetActive(false);
}

void Contestant::Pop(float duration) {
    TweenScale(visualObject, 1.f, duration).From(0).SetEase(Settings::Instance()->easeOutBackPlus);
}

// Only the scale shrinks; the object stays active, unlike after Hide.
void Contestant::UnPop(float duration) {
    TweenScale(visualObject, 0.f, duration).From(1).SetEase(Settings::Instance()->easeInBackPlus);
}

void Contestant::HideArrow(float duration) {
    if (arrowCanvasGroup)
        TweenAlpha(arrowCanvasGroup, 0, duration);
}

// Show, Pop and the dances use the visual object or the animator without a test and so rely on
// this. The arrow and the player marker may be absent.
void Contestant::Check(const Checker& check) const {
    check.Required(visualObject);
    check.Required(agent);
    check.Required(animator);
}

} // namespace topsix::DailyChallenges
