#pragma once

#include "framework/core/saves/SaveData.h"

namespace topsix {

/// The number of the current analytics session, kept across runs; -1 before the first.
class VorlaAnalyticsSave : public SaveData<VorlaAnalyticsSave> {
public:
    static constexpr const char* recordName = "VorlaAnalyticsSave";

    int sessionIndex = -1;

    void IncrementSessionIndex(int increment) { sessionIndex += increment; }

    REFLECT(VorlaAnalyticsSave, SaveData, FIELDS(sessionIndex))
};

} // namespace topsix
