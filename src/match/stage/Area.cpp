/*
 * Tints the floor zone and deals out its standing places in rotation. The places are fetched on
 * the first frame or on the first request, whichever comes first.
 */
#include "match/stage/Area.h"

#include "engine/assets/Checker.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "match/placement/PointGeneratorRectangleArea.h"

namespace topsix::Props {

void Area::SetColor(Color color) {
    areaColorZone->SetColor(color.WithAlpha(colorAlpha));
}

Vec3 Area::GetAudienceCharacterPosition() {
    TakePositions();
    // Without places the zone's own position serves, which also keeps the modulo below from
    // dividing by zero.
    if (audienceCharacterPositions.empty())
        return GetObject()->Position();
    const Vec3 place =
        audienceCharacterPositions[std::size_t(audienceCharacterPositionIndex % audienceCharacterPositionCount)];
    // With three places the index runs 0, 1, 2 and then 0 again.
    audienceCharacterPositionIndex = (audienceCharacterPositionIndex + 1) % audienceCharacterPositionCount;
    return place;
}

void Area::Check(const Checker& check) const {
    check.Between(colorAlpha, 0, 1);
}

void Area::OnFirstFrame() {
    TakePositions();
}

void Area::TakePositions() {
    // A count of 0 means not fetched yet, so an empty result is asked for again next time.
    if (audienceCharacterPositionCount > 0)
        return;
    pointGeneratorRectangleArea->Initialize();
    audienceCharacterPositions = pointGeneratorRectangleArea->WorldPositionPoint();
    audienceCharacterPositionCount = int(audienceCharacterPositions.size());
}

} // namespace topsix::Props
