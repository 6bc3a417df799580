#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace topsix {

class MeshRenderer;
class PointGeneratorRectangleArea;

namespace Props {

/// The coloured floor zone beside a podium, which hands out standing places to the spectators who come over. Places
/// go round: when more come than there are places, the next one stands on the first place again.
class Area : public Component {
public:
    /// The colour with its alpha replaced by `colorAlpha`.
    void SetColor(Color color);
    Vec3 GetAudienceCharacterPosition();
    void ResetAudienceCharacterPosition() { audienceCharacterPositionIndex = 0; }

    int AudienceCharacterPositionCount() const { return audienceCharacterPositionCount; }

    void Check(const Checker& check) const;

protected:
    void OnFirstFrame() override;

private:
    /// Takes the places, once.
    void TakePositions();

    Handle<MeshRenderer> areaColorZone;
    float colorAlpha = 0.7f;
    Handle<PointGeneratorRectangleArea> pointGeneratorRectangleArea;
    std::vector<Vec3> audienceCharacterPositions;
    int audienceCharacterPositionCount = 0;
    int audienceCharacterPositionIndex = 0;

    REFLECT(Area, Component, FIELDS(areaColorZone, colorAlpha, pointGeneratorRectangleArea))
};

} // namespace Props
} // namespace topsix
