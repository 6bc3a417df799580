/*
 * Keeps a skin's ownership, worn flag and shown count, and moves them to and from its save record.
 * The shown count feeds the priority, by which offers are sorted.
 */
#include "meta/collections/skins/Skin.h"

#include "engine/assets/Checker.h"
#include "framework/core/utils/Saturating.h"

namespace topsix {

namespace {
constexpr int priorityPerShowing = 1000;
}

int Skin::Priority() const {
    // A saved count of any size must not turn a much-shown skin into the first.
    using Limits = std::numeric_limits<int>;
    // Widened before multiplying: default 5 shown 3 times gives 3005, while 3,000,000 showings
    // exceed an `int` and are clamped to its maximum.
    const long long priority = skinDefaultPriority + static_cast<long long>(priorityPerShowing) * shownCount;
    return static_cast<int>(std::clamp<long long>(priority, Limits::min(), Limits::max()));
}

void Skin::IncrementShownCount() {
    AddSaturating(shownCount, 1);
}

void Skin::Check(const Checker& check) const {
    check.Required(smartSkinnedMeshData);
}

void Skin::FromElementSave(const SkinSave* save) {
    if (save) {
        isOwned = save->isOwned;
        isEquipped = save->isEquipped;
        shownCount = save->shownCount;
        return;
    }
    // No record exists yet, so the authored default decides; `Equipped` implies owned.
    switch (defaultState) {
    case States::Equipped: isOwned = isEquipped = true; break;
    case States::Owned:
        isOwned = true;
        isEquipped = false;
        break;
    case States::None: isOwned = isEquipped = false; break;
    }
    shownCount = 0;
}

SkinSave Skin::ToElementSave() const {
    return {isOwned, isEquipped, shownCount};
}

} // namespace topsix
