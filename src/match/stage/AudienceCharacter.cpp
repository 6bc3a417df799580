/*
 * Drives one spectator through its animator parameters and navigation agent. Initialize puts it at
 * rest and schedules an idle pick, and MoveAudience raises the "moving" flag and sends the agent
 * off after a delay. Delayed steps go through Later, which keeps their tweens so that a reset or
 * destruction can cancel them. OnFrame feeds the agent's progress back to the animator.
 */
#include "match/stage/AudienceCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "match/game/RandomManager.h"
#include "match/game/Settings.h"

#include <algorithm>
#include <numeric>

namespace topsix::Audiences {
namespace {

constexpr float idleDelayMax = 15;
constexpr float idleDelayFast = 1;
constexpr float startDelay = 0.5f;

} // namespace

void AudienceCharacter::Initialize() {
    Bind();
    // A departure still waiting from MoveAudience would otherwise send the spectator off again
    // after the reset.
    for (const Tween& tween : tweens)
        tween.Kill();
    tweens.clear();
    animator->SetBool("moving", false);
    for (const char* trigger : {"moveit", "walk", "victorytour", "defeat"})
        animator->ResetTrigger(trigger);
    animator->SetFloat("Forward", 0);
    animator->SetInteger("idle", -1);
    animator->SetInteger("victorytournum", -1);
    agent->isStopped = true;
    agent->ClearDestination();
    agent->updateRotation = false;
    AudienceIdle();
}

void AudienceCharacter::AudienceIdle() {
    // Where the cast is shown without the game's singletons, the shared generator stands in.
    const Handle<RandomManager> random = RandomManager::Instance();
    // A draw of 0.4 gives a wait of 6 seconds, which spreads the crowd's pastimes out.
    IdleAfter((random ? random->NextFloat() : Random::Global().Value()) * idleDelayMax);
}

void AudienceCharacter::AudienceIdleFast() {
    IdleAfter(idleDelayFast);
}

void AudienceCharacter::MoveAudience(Vec3 position, float delay, bool run) {
    animator->SetInteger("idle", -1);
    // Raised at once, not at departure, so that an idle pick falling due in between is dropped.
    // Within this class only Initialize lowers it again.
    animator->SetBool("moving", true);
    animator->SetTrigger("moveit");
    Later(delay + startDelay, [this, position, run] {
        agent->SetDestination(position);
        agent->isStopped = false;
        if (!run)
            animator->SetTrigger("walk");
    });
}

void AudienceCharacter::PlayVictoryAnimation() {
    animator->SetTrigger("victory");
}

void AudienceCharacter::AudienceVictory(int animationNum) {
    animator->SetTrigger("victorytour");
    animator->SetInteger("victorytournum", animationNum);
}

void AudienceCharacter::AudienceDefeat() {
    animator->SetTrigger("defeat");
}

int AudienceCharacter::RandomAnim() {
    // Without the game's settings, as where the cast is shown on its own, there are no weights.
    const auto settings = Settings::Instance();
    if (!settings)
        return 0;
    const std::vector<int>& weights = settings->animProba;
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0)
        return 0;
    // The draw is matched against running sums. Weights of 2, 3 and 5 give the bounds 2, 5 and 10,
    // so a draw of 4 passes the first and returns index 1. An entry of weight 0 doesn't raise the
    // bound and is never picked.
    const int drawn = RandomManager::Instance()->Next(0, total);
    int bound = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        bound += weights[i];
        if (drawn < bound)
            return int(i);
    }
    return 0;
}

void AudienceCharacter::OnCreate() {
    Bind();
}

void AudienceCharacter::Bind() {
    // Fills only empty handles, so it can run from both OnCreate and Initialize.
    if (!agent)
        agent = GetComponent<NavigationAgent>();
    if (!animator)
        animator = GetComponent<topsix::Animator>();
}

void AudienceCharacter::OnFrame() {
    if (agent->RemainingDistance() > agent->stoppingDistance) {
        agent->updateRotation = true;
        // Only the part of the wanted velocity along the facing direction counts, so a spectator
        // still turning towards its path steps more slowly.
        animator->SetFloat("Forward", glm::dot(agent->DesiredVelocity(), GetObject()->Forward()));
    } else {
        // The agent turns the body only while there is distance left to cover.
        agent->updateRotation = false;
        animator->SetFloat("Forward", 0);
    }
}

void AudienceCharacter::OnDestroy() {
    for (const Tween& tween : tweens)
        tween.Kill();
    tweens.clear();
}

void AudienceCharacter::IdleAfter(float seconds) {
    Later(seconds, [this] {
        // Tested when the delay ends, since the spectator may have set off after the pick was
        // scheduled.
        if (!animator->GetBool("moving"))
            animator->SetInteger("idle", RandomAnim());
    });
}

void AudienceCharacter::Later(float seconds, std::function<void()> call) {
    // Finished tweens are dropped on each new call, so the list doesn't grow over a long match.
    std::erase_if(tweens, [](const Tween& tween) { return !tween.IsActive(); });
    tweens.push_back(Tween::DelayedCall(this, seconds, std::move(call)));
}

} // namespace topsix::Audiences
