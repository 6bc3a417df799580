/*
 * Creates the crowd on a grid and shares it out between a neutral list and one list per player.
 * Scoring moves spectators from the front of the neutral list to a side, each with a place from
 * that side's Area and a staggered start. ResetAudience and ClearAudience first gather the sides
 * back into the neutral list, so that they reach everyone. Initialize has to come before a reset,
 * as it fills the grid positions.
 */
#include "match/stage/AudienceManager.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"
#include "match/placement/PointGeneratorRectangleArea.h"
#include "match/stage/Area.h"
#include "match/stage/AudienceCharacter.h"
#include "match/stage/Scenery.h"

#include <algorithm>
#include <cmath>

namespace topsix::Audiences {
namespace {

/// Seconds between two spectators that set off for the same side.
constexpr float startInterval = 0.1f;

} // namespace

void AudienceManager::Initialize() {
    pointGeneratorRectangleArea->Initialize();
    audienceCharacterPositions = pointGeneratorRectangleArea->WorldPositionPoint();
    // The number of grid points replaces the default of 50 and stays the full crowd size for the
    // later shares.
    numberOfCharacter = int(audienceCharacterPositions.size());
    audienceCharacterUndefineds.clear();
    for (int i = 0; i < numberOfCharacter; ++i) {
        // Templates repeat in order: with three of them, point 4 uses template 1. The list must
        // not be empty, or the modulo divides by zero.
        AudienceCharacter& character =
            *audienceCharacters[std::size_t(i) % audienceCharacters.size()].Instantiate(GetObject());
        Place(character, i);
        character.Initialize();
        audienceCharacterUndefineds.emplace_back(&character);
    }
}

void AudienceManager::ResetAudience() {
    // Those who went over join behind the neutral ones, player one's before player two's, so a
    // spectator may return to a different grid point than before.
    GatherAudience();
    // The second bound matters after ClearAudience, which empties the list but leaves
    // numberOfCharacter as it was.
    for (int i = 0; i < numberOfCharacter && i < int(audienceCharacterUndefineds.size()); ++i)
        if (AudienceCharacter* character = audienceCharacterUndefineds[std::size_t(i)]) {
            Place(*character, i);
            character->Initialize();
        }
}

void AudienceManager::ClearAudience() {
    GatherAudience();
    for (const Handle<AudienceCharacter>& character : audienceCharacterUndefineds)
        if (character)
            character->GetObject()->Destroy();
    audienceCharacterUndefineds.clear();
}

void AudienceManager::MoveAudienceToPlayerOne(float, float percentageLeft, int leftAnswers) {
    MoveAudience(audienceCharacterPlayerOnes, *Scenery::Instance()->AreaPlayer1(), percentageLeft, leftAnswers);
}

void AudienceManager::MoveAudienceToPlayerTwo(float, float percentageLeft, int leftAnswers) {
    MoveAudience(audienceCharacterPlayerTwos, *Scenery::Instance()->AreaPlayer2(), percentageLeft, leftAnswers);
}

void AudienceManager::AudiencePlayerOneVictory() {
    for (const Handle<AudienceCharacter>& character : audienceCharacterPlayerOnes)
        if (character)
            character->PlayVictoryAnimation();
}

void AudienceManager::AudiencePlayerTwoVictory() {
    for (const Handle<AudienceCharacter>& character : audienceCharacterPlayerTwos)
        if (character)
            character->PlayVictoryAnimation();
}

void AudienceManager::Check(const Checker& check) const {
    check.NotEmpty(audienceCharacters);
}

void AudienceManager::MoveAudience(std::vector<Handle<AudienceCharacter>>& side, Props::Area& area,
                                   float percentageLeft, int leftAnswers) {
    const int neutral = int(audienceCharacterUndefineds.size());
    // The reserve is the larger of the open answers and the open share of the full crowd. With 50
    // spectators, half the points and 3 answers open, it is 25, so 40 neutral ones send 15.
    const int reserve = std::max(leftAnswers, int(std::ceil(float(numberOfCharacter) * percentageLeft)));
    // At least one goes even when the reserve is already short: 20 neutral against 25 still gives
    // 1. The outer limit makes it 0 when nobody is left, so front is never called on an empty
    // list.
    const int count = std::min(std::max(1, neutral - reserve), neutral);
    for (int i = 0; i < count; ++i) {
        const Handle<AudienceCharacter> character = audienceCharacterUndefineds.front();
        audienceCharacterUndefineds.erase(audienceCharacterUndefineds.begin());
        side.push_back(character);
        const Vec3 place = area.GetAudienceCharacterPosition();
        // The delay grows by 0.1 seconds each, so the fifteenth leaves 1.4 seconds after the
        // first.
        if (character)
            character->MoveAudience(place, float(i) * startInterval, true);
    }
}

// Only the lists change here; moving the spectators back or destroying them is up to the caller.
void AudienceManager::GatherAudience() {
    for (std::vector<Handle<AudienceCharacter>>* side : {&audienceCharacterPlayerOnes, &audienceCharacterPlayerTwos}) {
        audienceCharacterUndefineds.insert(audienceCharacterUndefineds.end(), side->begin(), side->end());
        side->clear();
    }
}

// The index must lie within the grid positions. Without an orientation object the rotation is left
// as it is.
void AudienceManager::Place(AudienceCharacter& character, int index) const {
    SceneObject& object = *character.GetObject();
    object.SetPosition(audienceCharacterPositions[std::size_t(index)]);
    if (defaultAudienceCharacterOrientation)
        object.SetRotation(defaultAudienceCharacterOrientation->Rotation());
}

} // namespace topsix::Audiences
