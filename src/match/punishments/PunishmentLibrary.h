#pragma once

#include "framework/core/stores/StoreSaveable.h"
#include "match/punishments/PunishmentElement.h"

namespace topsix::Punishments {

/// The punishments, in the order of the reel's icons. Each is shown once, in that order, before any is drawn at
/// random, and how often each came up is kept between runs.
class PunishmentLibrary : public StoreSaveable<PunishmentElement> {
public:
    /// The first never used, or else any at random; counted and saved before it is returned.
    Ref<PunishmentElement> GetPunishment();
    /// The reel's place of an element; -1 for one that is not in the library.
    int IndexOf(const Ref<PunishmentElement>& element) const;

    void Check(const Checker& check) const;

    REFLECT(PunishmentLibrary, StoreSaveable)
};

} // namespace topsix::Punishments
