#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "framework/core/levels/SceneLevel.h"
#include "framework/core/states/StateMachineLite.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/core/utils/Range.h"

#include <optional>
#include <string>
#include <vector>

namespace topsix {

class Door;
class ElementString;
class Light;
class NavigationSurface;
class Room;
struct Answer;
namespace DailyChallenges {
class Contestant;
}
namespace Utils {
class CameraClone;
}

/// The colours of one door and of its answer button, by door index.
struct AnswerColor {
    Color buttonLabel = Color::White();
    Color buttonFront = Color::White();
    Color buttonShadow = Color::White();

    Color ButtonLabel() const { return buttonLabel; }
    Color ButtonFront() const { return buttonFront; }
    Color ButtonShadow() const { return buttonShadow; }

    REFLECT(AnswerColor, void, FIELDS(buttonLabel, buttonFront, buttonShadow))
};

/// The daily challenge: a crowd, the player among it, walks through rooms of three doors. Each question room asks a
/// survey question and labels its doors with three of the answers; only those at the door of the most popular one go
/// on, and the last room holds the treasure. The level is loaded over the home and built afresh every time; only the
/// player's counters and the free-play stamp outlive it.
class DailyChallenge : public SceneLevel<DailyChallenge> {
public:
    enum class States { NotStarted, Intro, Game, Pause, Outro };
    REFLECT_NESTED_ENUM(States, NotStarted, Intro, Game, Pause, Outro)
    enum class FadeTypes { None, Camera, Light, Projector };
    REFLECT_NESTED_ENUM(FadeTypes, None, Camera, Light, Projector)

    /// One door's answer in one room. The authored rank is a template; the rest is filled when the room is played.
    struct Answer {
        /// Which of the question's remaining answers to take, as a fraction of their count: 0 takes the first.
        float answerIndexPercent = 0;
        int buttonIndex = -1;
        Handle<topsix::Door> door;
        std::string value;
        int percent = 0;
        int aiAnswerPercent = 0;
        Range aiAnswerPercentRange{0, 100};

        /// From the bank's answer: its text and points, or a share of 1 to 4 when it is worth nothing.
        void Initialize(const topsix::Answer& answer, int buttonIndex, Handle<topsix::Door> door);
        void SetPercent(int value) { percent = value; }
        void SetAiAnswerPercent(int value) { aiAnswerPercent = value; }
        void SetAnswerPercentRange(Range value) { aiAnswerPercentRange = value; }

        float AnswerIndexPercent() const { return answerIndexPercent; }
        int ButtonIndex() const { return buttonIndex; }
        const Handle<topsix::Door>& Door() const { return door; }
        const std::string& Value() const { return value; }
        int Percent() const { return percent; }
        int AiAnswerPercent() const { return aiAnswerPercent; }
        Range AiAnswerPercentRange() const { return aiAnswerPercentRange; }

        REFLECT(Answer, void, FIELDS(answerIndexPercent))
    };

    /// Which answers, by rank, one room's doors show; normally three.
    struct QuestionDifficulty {
        std::vector<Answer> answers;

        /// No more answers than a question's board holds.
        void Check(const Checker& check) const;

        REFLECT(QuestionDifficulty, void, FIELDS(answers))
    };

    std::optional<StateMachineLite<States>> stateMachine;
    /// The crowd walks to its doors only when the counter ends; otherwise at once.
    bool waitEndToMove = false;
    Handle<NavigationSurface> navMeshSurface;
    Handle<DailyChallenges::Contestant> defaultContestant;
    Handle<DailyChallenges::Contestant> contestantPlayer;
    /// Every computer contestant, alive or not.
    std::vector<Handle<DailyChallenges::Contestant>> contestantOpponents;
    /// Those still in the game, the player among them while alive. Replaced, not edited, after each room.
    std::vector<Handle<DailyChallenges::Contestant>> contestantPlayings;
    Handle<Room> defaultRoom;
    /// In play order: the first question room first, the treasure room last.
    std::vector<Handle<Room>> rooms;
    /// An answer's percentage to its weight in the computer contestants' choice.
    Curve aiAnswerPercentFactor = Curve::Linear(0, 0, 100, 100);
    /// Doors A, B and C.
    std::vector<AnswerColor> answerColors;
    /// The door letters of each locale; character i labels door i.
    Ref<ElementString> lettersElementString;
    /// One per question room, the first room first.
    std::vector<QuestionDifficulty> questionDifficulties;
    float roomSize = 20;
    float roomHeightDown = -2;
    int currentRoom = 0;
    Handle<Utils::CameraClone> cameraRoomEnabled, cameraRoomDisabled, cameraRoomSelect, cameraRoomUnselect;
    int renderLayerRoomEnabled = 20, renderLayerRoomDisabled = 21, renderLayerRoomSelect = 22,
        renderLayerRoomUnselect = 23;
    FadeTypes fadeType = FadeTypes::None;
    Handle<Light> lightRoomDisabled, lightRoomSelect, lightRoomUnselect;

    /// Empty while no daily challenge is loaded.
    static Handle<DailyChallenge> Instance() { return LevelOf::Instance(); }

    /// Builds the rooms, the navigation mesh and the crowd, and shows the question screen, driving the loading bar.
    void DailyChallengeLoading(Callback<> callback);

    // The run.
    void PlayIntro();
    void Intro_Start();
    void Game_Start();
    /// Called by a question room once it has been played.
    void ContinueToNextStep();
    void SelectNextRoom();
    void GoBackHomeMenu();
    /// The player's choice of a door.
    void MovePlayer(const Answer& answer);

    /// The opponents still playing, and those out, in `contestantOpponents` order.
    std::vector<Handle<DailyChallenges::Contestant>> ContestantOpponentPlayings() const;
    std::vector<Handle<DailyChallenges::Contestant>> ContestantOpponentDeads() const;
    /// The door letter of the current locale, as a one-character string.
    std::string LetterAtIndex(int index) const;
    void UpdateContestantPlayings(std::vector<Handle<DailyChallenges::Contestant>> list);

    bool WaitEndToMove() const { return waitEndToMove; }
    const Handle<DailyChallenges::Contestant>& ContestantPlayer() const { return contestantPlayer; }
    const std::vector<Handle<DailyChallenges::Contestant>>& ContestantPlayings() const { return contestantPlayings; }
    const Curve& AiAnswerPercentFactor() const { return aiAnswerPercentFactor; }
    const std::vector<AnswerColor>& AnswerColors() const { return answerColors; }
    std::vector<QuestionDifficulty>& QuestionDifficulties() { return questionDifficulties; }
    int RenderLayerRoomEnabled() const { return renderLayerRoomEnabled; }
    int RenderLayerRoomDisabled() const { return renderLayerRoomDisabled; }
    int RenderLayerRoomSelect() const { return renderLayerRoomSelect; }
    int RenderLayerRoomUnselect() const { return renderLayerRoomUnselect; }
    FadeTypes FadeType() const { return fadeType; }
    const Handle<Light>& LightRoomDisabled() const { return lightRoomDisabled; }
    const Handle<Light>& LightRoomSelect() const { return lightRoomSelect; }
    const Handle<Light>& LightRoomUnselect() const { return lightRoomUnselect; }

    /// Three colours, letters for three doors in every locale, render layers below 32, and the templates.
    void Check(const Checker& check) const;

protected:
    void OnLoaded() override;
    void OnUnload() override;

private:
    // Building, in DailyChallenge.cpp.
    void BuildRooms();
    void BuildNavigation();
    /// The player near the middle of the first room, an opponent on every other start point.
    void PlaceCrowd();

    // Room fading, in DailyChallengeFading.cpp.
    void SetUpFading();
    void PlayFadingIntro();
    void TakeDownFading();

    void RetryDecision(bool retry);

    TaskSequence sequence;

    REFLECT(DailyChallenge, Level,
            FIELDS(waitEndToMove, navMeshSurface, defaultContestant, defaultRoom, aiAnswerPercentFactor, answerColors,
                   lettersElementString, questionDifficulties, roomSize, roomHeightDown, renderLayerRoomEnabled,
                   renderLayerRoomDisabled, renderLayerRoomSelect, renderLayerRoomUnselect, fadeType),
            METHODS(Intro_Start, Game_Start))
};

} // namespace topsix
