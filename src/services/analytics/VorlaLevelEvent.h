#pragma once

#include "services/analytics/VorlaEvent.h"

#include <limits>

namespace topsix {

/// The custom events of one level: its start, steps within it and its end, each with the level's id and index, and
/// after the start the whole seconds since it.
class VorlaLevelEvent {
public:
    VorlaLevelEvent(std::string id, int index) : id(std::move(id)), index(index) {}

    VorlaEvent EventStart();
    /// "Level" followed by the name.
    VorlaEvent EventCustom(const std::string& name);
    VorlaEvent EventEnd(bool completed);

private:
    VorlaEvent Stamped(const std::string& name, bool withTimeSpan);

    std::string id;
    int index = -1;
    float levelStartAt = std::numeric_limits<float>::infinity();
};

} // namespace topsix
