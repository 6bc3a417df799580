#pragma once

#include "services/publisher_sdk/LMAnalyticsEvents.h"

#include <initializer_list>
#include <string_view>

namespace topsix {

/// The publisher SDK's design, progression and ad events. Each goes to the analytics manager, which hands it to every
/// analytics module that listens then; there is no queue. Calls after the game has quit do nothing.
namespace LMAnalytics {

void NewDesignEvent(std::string eventId, float eventValue = 0);
void NewDesignEvent(std::string eventId, LMEventFields customFields, float eventValue = 0);
void NewProgressionEvent(LevelStatus status, std::string prog01, int score = -1);
void NewProgressionEvent(LevelStatus status, std::string prog01, std::string prog02, int score = -1);
void NewProgressionEvent(LevelStatus status, std::string prog01, std::string prog02, std::string prog03,
                         int score = -1);
void NewAdEvent(std::string adAction, std::string adType, std::string adSdkName, std::string adPlacement);

/// The texts joined with ":".
std::string CreateEventId(std::initializer_list<std::string_view> parts);

} // namespace LMAnalytics

} // namespace topsix
