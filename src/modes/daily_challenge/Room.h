#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "match/questions/Questions.h"
#include "modes/daily_challenge/DailyChallenge.h"

#include <functional>
#include <vector>

namespace topsix {

class Animator;
class Door;
class ManagedCamera;
class MeshRenderer;
class PointGeneratorRectangleArea;
class Treasure;

/// One stage of the daily challenge: a floor with three doors in front of a wall, a light rig and cameras; the last
/// room holds the treasure instead of doors.
class Room : public Component {
public:
    enum class RoomTypes { Undefined, Beginning, Default, Victory };
    REFLECT_NESTED_ENUM(RoomTypes, Undefined, Beginning, Default, Victory)

    RoomTypes roomType = RoomTypes::Undefined;
    /// The wall behind the crowd, the closed front wall of the treasure room, and the front wall with three openings.
    Handle<SceneObject> inWallFull, outWallFull, outWallDoor;
    Handle<topsix::Treasure> treasure;
    Handle<ManagedCamera> roomCamera, winnerCamera, treasureCamera, treasureFurtherCamera;
    Handle<SceneObject> doorAPosition, doorBPosition, doorCPosition;
    Handle<Door> doorA, doorB, doorC;
    /// Door variants; each position draws one.
    std::vector<Handle<Door>> doors;
    /// Null for the treasure room.
    DailyChallenge::QuestionDifficulty* questionDifficulty = nullptr;
    Questions question;
    /// In button order.
    std::vector<DailyChallenge::Answer> answers;
    Handle<PointGeneratorRectangleArea> pointGeneratorRectangleArea;
    /// Its children mark the places in the treasure room.
    Handle<SceneObject> pointGroupVictoryRoom;
    /// Start points, in world space.
    std::vector<Vec3> points;
    /// What changes render layer with the room.
    std::vector<Handle<SceneObject>> visualObjects;
    Handle<Animator> animatorLights;
    /// The dark overlay of the projector fading.
    Handle<MeshRenderer> darkProjectorRenderer;

    void Initialize(RoomTypes type, DailyChallenge::QuestionDifficulty* difficulty);
    void PlayRoom();
    void SetLayer(int layer);
    /// Everyone in front of a door that is not the good one: A's, then B's, then C's.
    std::vector<Handle<DailyChallenges::Contestant>> DeadOpponents() const;
    /// The first door with the player in front of it, else null.
    Handle<Door> PlayerDoor() const;
    /// A for 0, B for 1, C for anything else.
    Handle<Door> GetDoorByIndex(int index) const;
    Handle<ManagedCamera> MainRoomCamera() const { return roomType == RoomTypes::Victory ? winnerCamera : roomCamera; }

    /// Fills the entries from the bank's board by their ranks, evens the shares out to exactly 100 and cuts 0..100
    /// into the computer contestants' ranges. Gives the index of the most popular entry (the earlier on a tie).
    /// Throws when the board has fewer answers than there are entries.
    static int ShareOut(std::vector<DailyChallenge::Answer>& answers, const std::vector<topsix::Answer>& bank,
                        const Curve& aiFactor, const std::function<Handle<Door>(int)>& doorAt);

    // Room fading, in RoomFading.cpp.
    void SelectRoom(float duration);
    void UnSelectRoom(Room& nextRoom, float duration);
    void UnSelectProjector(float duration);
    void PopInWall(float duration);

    RoomTypes RoomType() const { return roomType; }
    const Handle<topsix::Treasure>& Treasure() const { return treasure; }
    const Handle<ManagedCamera>& RoomCamera() const { return roomCamera; }
    const Handle<ManagedCamera>& WinnerCamera() const { return winnerCamera; }
    const Handle<ManagedCamera>& TreasureCamera() const { return treasureCamera; }
    const Handle<ManagedCamera>& TreasureFurtherCamera() const { return treasureFurtherCamera; }
    const Questions& Question() const { return question; }
    const std::vector<Vec3>& Points() const { return points; }
    const Handle<Animator>& AnimatorLights() const { return animatorLights; }

    void Check(const Checker& check) const;

private:
    void PlayQuestionRoom();
    void PlayVictoryRoom();
    /// Draws the question and its three answers with their shares and the computer contestants' ranges.
    void ChooseAnswers();
    void ReplayDecision(bool replay);
    /// Whether the contestant stands in the room, clear of the back wall.
    bool InsideWall(const DailyChallenges::Contestant& contestant) const;

    TaskSequence sequence;
    /// Holds the back wall down until the crowd coming in is through.
    TaskSequence wallSequence;
    /// In `answers`; -1 before the room is played.
    int highestAnswer = -1;

    REFLECT(Room, Component,
            FIELDS(inWallFull, outWallFull, outWallDoor, treasure, roomCamera, winnerCamera, treasureCamera,
                   treasureFurtherCamera, doorAPosition, doorBPosition, doorCPosition, doors,
                   pointGeneratorRectangleArea, pointGroupVictoryRoom, visualObjects, animatorLights,
                   darkProjectorRenderer))
};

} // namespace topsix
