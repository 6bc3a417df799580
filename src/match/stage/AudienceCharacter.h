#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace topsix {

class Animator;
class NavigationAgent;

namespace Audiences {

/// One spectator: waits with an idle pastime now and then, runs to a side's zone when that side scores, and cheers.
/// Its animator's parameters are the float "Forward", the bool "moving", the integers "idle" and "victorytournum" and
/// the triggers "moveit", "walk", "victory", "victorytour" and "defeat".
class AudienceCharacter : public Component {
public:
    /// Puts it back at rest: not moving, nothing waiting, and an idle pastime picked after a while.
    void Initialize();
    /// Picks a pastime after up to 15 seconds, unless it is on its way by then.
    void AudienceIdle();
    void AudienceIdleFast();
    /// Jumps up at once and sets off after `delay` and half a second more.
    void MoveAudience(Vec3 position, float delay, bool run = true);
    void PlayVictoryAnimation();
    void AudienceVictory(int animationNum);
    void AudienceDefeat();
    /// An index drawn by the weights of the game's `animProba`; 0 when they add up to nothing or are not loaded.
    static int RandomAnim();

    const Handle<NavigationAgent>& Agent() const { return agent; }
    const Handle<topsix::Animator>& Animator() const { return animator; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Finds the agent and the animator on its own object where none is given.
    void Bind();
    void IdleAfter(float seconds);
    /// Keeps the call until it fires, so that it ends with the spectator.
    void Later(float seconds, std::function<void()> call);

    Handle<NavigationAgent> agent;
    Handle<topsix::Animator> animator;
    std::vector<Tween> tweens;

    REFLECT(AudienceCharacter, Component, FIELDS(agent, animator))
};

} // namespace Audiences
} // namespace topsix
