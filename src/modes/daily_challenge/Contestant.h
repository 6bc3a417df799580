#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/utils/Range.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/Door.h"

#include <functional>
#include <memory>
#include <vector>

namespace topsix {

class Animator;
class CanvasGroup;
class ContestantData;
class Label;
class NavigationAgent;
class Skin;
class SkinnedMeshRenderer;

namespace DailyChallenges {

/// A walking avatar of the daily challenge's crowd. It walks on the level's navigation mesh to a place in front of a
/// door, dances, jumps and falls; a computer contestant chooses its doors by itself, weighted by the answers' shares.
class Contestant : public Component {
public:
    struct AiAnswer {
        float At = 0;
        Handle<topsix::Door> Door;
    };

    std::shared_ptr<ContestantData> contestantData;
    Ref<topsix::Skin> skin;
    /// The visible body, which changes layer.
    Handle<SceneObject> visualObject;
    Handle<NavigationAgent> agent;
    Handle<topsix::Animator> animator;
    Handle<SceneObject> mainTransform;
    Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
    Door::ContestantPoint* onContestantPoint = nullptr;
    /// How many door choices a computer contestant makes, from a random value in 0..1.
    Curve answerProbability = Curve::Linear(0, 1, 1, 3);
    /// Where in its slot of time each choice falls, from a random value in 0..1.
    Curve answerDurationRangeProbability = Curve::Linear(0, 0, 1, 1);
    /// Shown for the player only.
    Handle<CanvasGroup> arrowCanvasGroup;
    Handle<Label> arrowNameText;
    /// The ring on the floor under the player.
    Handle<SceneObject> playerMarker;
    bool moveTo = false;
    std::function<void()> whenReachDestination;
    /// A walk that waits for `MoveAtEnd`; it is started with the extra callback given there.
    std::function<void(std::function<void()>)> moveAtEnd;

    void SetFromContestantData(std::shared_ptr<ContestantData> data);
    void SetSkin(Ref<topsix::Skin> worn);
    void SetColor(Color color);
    void SetLayer(int layer);

    /// Walks there now, or at `MoveAtEnd` when the level waits for the end of the counter and `instant` is false.
    void MoveTo(Vec3 position, bool instant, std::function<void()> reached = {});
    /// Starts a deferred walk, which then calls `callback` on arrival too. Without one it does nothing.
    void MoveAtEnd(std::function<void()> callback);
    /// Stands still and forgets the arrival.
    void Stop();
    void LookAt(Vec3 forward);
    void LookAtCamera();

    void HappyDance(float randomDelay);
    void HappyJump(float randomDelay);
    void DieDefault(float randomDelay);
    void DieFire(Range randomSecondDelay, float randomDelay);

    /// Plans this computer contestant's door choices over `duration` seconds.
    void PlayAi(const std::vector<DailyChallenge::Answer>& answers, float duration);
    /// The choices themselves: how many from `count`, each in its own equal slot of the duration at the place that
    /// `placement` gives, at the door whose range holds the draw, else the first answer's.
    static std::vector<AiAnswer> PlanChoices(const Curve& count, const Curve& placement,
                                             const std::vector<DailyChallenge::Answer>& answers, float duration,
                                             Random& random);
    /// Lets go of the point held before, and holds the new one.
    void SetOnContestantPoint(Door::ContestantPoint* point);
    Door::ContestantPoint* OnContestantPoint() const { return onContestantPoint; }

    void Show();
    void Hide();
    void Pop(float duration);
    void UnPop(float duration);
    void HideArrow(float duration);

    void Check(const Checker& check) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void StartWalk(Vec3 position, std::function<void()> reached, std::function<void()> extra);

    Sequence aiChoices;

    REFLECT(Contestant, Component,
            FIELDS(visualObject, agent, animator, mainTransform, skinnedMeshRenderer, answerProbability,
                   answerDurationRangeProbability, arrowCanvasGroup, arrowNameText, playerMarker),
            METHODS(Show, Hide, Pop, UnPop, HideArrow))
};

} // namespace DailyChallenges
} // namespace topsix
