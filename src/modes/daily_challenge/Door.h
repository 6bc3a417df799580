#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "modes/daily_challenge/DailyChallenge.h"

#include <vector>

namespace topsix {

class Animator;
class CameraDoor;
class CanvasGroup;
class DoorPunishment;
class EllipseShape;
class Image;
class Label;
class MeshRenderer;
class NavigationObstacle;
class ParticleSystem;
class PointGeneratorRectangleArea;
class RectangleShape;
class Room;

/// One of a question room's three doors, with its letter and the coloured floor in front of it where its crowd
/// gathers. When the results show it opens: the good door lets its crowd through, the others hand theirs to the
/// door's punishment.
class Door : public Component {
public:
    /// A place in front of the door. It holds one contestant at most, and a contestant holds one point at most.
    class ContestantPoint {
    public:
        ContestantPoint(Vec3 position, topsix::Door* door) : position(position), door(door) {}

        void SetOnPoint(Handle<DailyChallenges::Contestant> holder) { contestant = std::move(holder); }
        void ReleasePoint() { contestant = {}; }

        Vec3 Position() const { return position; }
        const Handle<DailyChallenges::Contestant>& Contestant() const { return contestant; }
        Handle<topsix::Door> Door() const { return door; }

    private:
        Vec3 position;
        Handle<DailyChallenges::Contestant> contestant;
        Handle<topsix::Door> door;
    };

    bool isGoodDoor = false;
    Handle<topsix::Room> room;
    int answerIndex = -1;
    AnswerColor answerColor;
    Handle<Animator> doorAnimator;
    Handle<topsix::CameraDoor> cameraDoor;
    Color defaultDoorColor{0.5f, 0.5f, 0.5f, 1};
    Handle<CanvasGroup> letterCanvasGroup, areaCanvasGroup;
    Handle<ParticleSystem> winnerParticleSystem;
    std::vector<Handle<MeshRenderer>> renderers;
    Handle<CanvasGroup> wrongDoorCanvasGroup;
    Handle<SceneObject> wrongDoorWall;
    Handle<Label> letterText;
    Handle<EllipseShape> ellipseColor;
    Handle<Image> selectedImage;
    Handle<RectangleShape> areaRectangle;
    /// Closes the opening to the crowd until the good door opens.
    Handle<NavigationObstacle> navMeshObstacle;
    bool selected = false;
    Handle<PointGeneratorRectangleArea> pointGeneratorRectangleArea;
    /// Owned by the door; contestants refer to them by pointer while the door lives.
    std::vector<std::unique_ptr<ContestantPoint>> contestantPoints;
    std::vector<Handle<DailyChallenges::Contestant>> contestantsFrontOf;
    /// Seconds between the opening and its consequence.
    float openingDuration = 0.5f;
    std::vector<Handle<SceneObject>> visualObjects;
    Handle<DoorPunishment> doorPunishment;
    bool playerIsFrontOff = false;

    void Initialize(int index, Room& owner);
    void Pop(float duration);
    void Select(float duration);
    void Unselect(float duration);
    /// A free place for a contestant who chooses this door; when all are taken, any.
    ContestantPoint* GetFreePoint();
    void ResolveOpening();
    void SetPast();
    void SetIsGoodDoor() { isGoodDoor = true; }
    void UpdateContestantsFrontOf();
    void SetLayer(int layer);

    bool IsGoodDoor() const { return isGoodDoor; }
    const Handle<topsix::CameraDoor>& CameraDoor() const { return cameraDoor; }
    const std::vector<Handle<DailyChallenges::Contestant>>& ContestantsFrontOf() const { return contestantsFrontOf; }
    bool PlayerIsFrontOff() const { return playerIsFrontOff; }

    void Check(const Checker& check) const;

private:
    REFLECT(Door, Component,
            FIELDS(doorAnimator, cameraDoor, defaultDoorColor, letterCanvasGroup, areaCanvasGroup, winnerParticleSystem,
                   renderers, wrongDoorCanvasGroup, wrongDoorWall, letterText, ellipseColor, selectedImage,
                   areaRectangle, navMeshObstacle, pointGeneratorRectangleArea, openingDuration, visualObjects))
};

} // namespace topsix
