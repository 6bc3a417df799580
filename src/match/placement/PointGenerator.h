#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/utils/Range.h"

#include <vector>

namespace topsix {

/// Where to put many characters: points in the object's own space, built once and kept, and handed out in the world.
class PointGenerator : public Component {
public:
    const std::vector<Vec3>& Points() const { return points; }
    bool IsInitialized() const { return isInitialized; }

    /// Builds the points unless they are built.
    void Initialize();
    virtual void UpdatePointList() = 0;
    /// A new list; the points themselves stay in local space.
    std::vector<Vec3> WorldPositionPoint() const;
    /// The next `Initialize` builds anew.
    void OnValueChangedIsDirty() { isInitialized = false; }

protected:
    /// The random shift of each point, drawn x, y, z from the game's generator.
    class Jitter {
    public:
        /// `width` is the full width on each axis, centred on 0.
        explicit Jitter(Vec3 width)
            : x(-width.x / 2, width.x / 2), y(-width.y / 2, width.y / 2), z(-width.z / 2, width.z / 2) {}
        Vec3 Next() const {
            const float shiftX = x.Random();
            const float shiftY = y.Random();
            return {shiftX, shiftY, z.Random()};
        }

    private:
        Range x, y, z;
    };

    void OnFirstFrame() override;

    /// The full width of the random shift of each point, on each axis.
    Vec3 positionRandom{0};
    std::vector<Vec3> points;

private:
    bool initializeAtStart = false;
    bool isInitialized = false;

    REFLECT(PointGenerator, Component, FIELDS(initializeAtStart, positionRandom))
};

} // namespace topsix
