#pragma once

#include "engine/assets/Reflect.h"

#include <string>
#include <utility>
#include <vector>

namespace topsix {

enum class LevelStatus { Start = 1, Complete = 2, Fail = 3 };
REFLECT_ENUM(LevelStatus, Start, Complete, Fail)

/// Custom fields of a design event, in the order given.
using LMEventFields = std::vector<std::pair<std::string, std::string>>;

/// The events that the publisher SDK's analytics manager hands to each of its analytics modules.
struct LMDesignEvent {
    std::string id;
    /// Whether it was sent with custom fields, which then replace the value for some modules.
    bool hasFields = false;
    LMEventFields fields;
    float value = 0;
};

struct LMProgressionEvent {
    LevelStatus status = LevelStatus::Start;
    /// One to three texts.
    std::vector<std::string> progression;
    /// -1 for none.
    int score = -1;
};

struct LMAdEvent {
    std::string action, adType, adSdkName, placement;
};

} // namespace topsix
