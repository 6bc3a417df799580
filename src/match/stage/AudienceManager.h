#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace topsix {

class PointGeneratorRectangleArea;
namespace Props {
class Area;
}

namespace Audiences {

class AudienceCharacter;

/// The studio audience. It stands neutral on a grid at the start of a round and goes over, a few at a time, to the
/// zone of whoever scores, keeping back enough neutral spectators for the points still open. The crowd is made once
/// and only put back in place between rounds.
class AudienceManager : public Component {
public:
    /// Makes the crowd: one spectator on each point of the grid, from the templates in turn.
    void Initialize();
    /// Brings every spectator back to the grid, in the order of the neutral list.
    void ResetAudience();
    /// Destroys the whole crowd.
    void ClearAudience();
    /// `percentageLeft` is the share of the points still open once this answer counts, and `leftAnswers` the number
    /// of board answers still open; `percent`, the answer's share, does not enter the count.
    void MoveAudienceToPlayerOne(float percent, float percentageLeft, int leftAnswers);
    void MoveAudienceToPlayerTwo(float percent, float percentageLeft, int leftAnswers);
    void AudiencePlayerOneVictory();
    void AudiencePlayerTwoVictory();

    int NumberOfCharacter() const { return numberOfCharacter; }
    const std::vector<Handle<AudienceCharacter>>& Undefineds() const { return audienceCharacterUndefineds; }
    const std::vector<Handle<AudienceCharacter>>& PlayerOnes() const { return audienceCharacterPlayerOnes; }
    const std::vector<Handle<AudienceCharacter>>& PlayerTwos() const { return audienceCharacterPlayerTwos; }
    const std::vector<Vec3>& Positions() const { return audienceCharacterPositions; }

    void Check(const Checker& check) const;

private:
    void MoveAudience(std::vector<Handle<AudienceCharacter>>& side, Props::Area& area, float percentageLeft,
                      int leftAnswers);
    void GatherAudience();
    void Place(AudienceCharacter& character, int index) const;

    Handle<PointGeneratorRectangleArea> pointGeneratorRectangleArea;
    std::vector<Vec3> audienceCharacterPositions;
    int numberOfCharacter = 50;
    std::vector<Handle<AudienceCharacter>> audienceCharacterUndefineds;
    std::vector<Handle<AudienceCharacter>> audienceCharacterPlayerOnes;
    std::vector<Handle<AudienceCharacter>> audienceCharacterPlayerTwos;
    std::vector<Template<AudienceCharacter>> audienceCharacters;
    Handle<SceneObject> defaultAudienceCharacterOrientation;

    REFLECT(AudienceManager, Component,
            FIELDS(pointGeneratorRectangleArea, audienceCharacters, defaultAudienceCharacterOrientation))
};

} // namespace Audiences
} // namespace topsix
