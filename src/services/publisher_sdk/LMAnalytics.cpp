/*
 * Wraps the arguments of each call in an event struct and raises it on the matching callback of
 * `LMAnalyticsManager`. All functions but `CreateEventId` end in `Raise`, which picks the callback
 * through a member pointer, so the check for a missing manager stands in one place.
 */
#include "services/publisher_sdk/LMAnalytics.h"

#include "services/publisher_sdk/LMAnalyticsManager.h"

namespace topsix::LMAnalytics {
namespace {

template <class Event>
void Raise(Callback<const Event&> LMAnalyticsManager::*event, const Event& raised) {
    // With no manager the event is dropped, not kept for later.
    if (const Handle<LMAnalyticsManager> manager = LMAnalyticsManager::Instance())
        ((*manager).*event).Invoke(raised);
}

void Progression(LevelStatus status, std::vector<std::string> progression, int score) {
    Raise(&LMAnalyticsManager::onProgressionEvent, LMProgressionEvent{status, std::move(progression), score});
}

} // namespace

void NewDesignEvent(std::string eventId, float eventValue) {
    Raise(&LMAnalyticsManager::onDesignEvent, LMDesignEvent{std::move(eventId), false, {}, eventValue});
}

void NewDesignEvent(std::string eventId, LMEventFields customFields, float eventValue) {
    // `hasFields` is true even when `customFields` is empty: it records which overload was called,
    // not whether there is any field.
    Raise(&LMAnalyticsManager::onDesignEvent,
          LMDesignEvent{std::move(eventId), true, std::move(customFields), eventValue});
}

void NewProgressionEvent(LevelStatus status, std::string prog01, int score) {
    Progression(status, {std::move(prog01)}, score);
}

void NewProgressionEvent(LevelStatus status, std::string prog01, std::string prog02, int score) {
    Progression(status, {std::move(prog01), std::move(prog02)}, score);
}

void NewProgressionEvent(LevelStatus status, std::string prog01, std::string prog02, std::string prog03, int score) {
    Progression(status, {std::move(prog01), std::move(prog02), std::move(prog03)}, score);
}

void NewAdEvent(std::string adAction, std::string adType, std::string adSdkName, std::string adPlacement) {
    Raise(&LMAnalyticsManager::onAdEvent,
          LMAdEvent{std::move(adAction), std::move(adType), std::move(adSdkName), std::move(adPlacement)});
}

std::string CreateEventId(std::initializer_list<std::string_view> parts) {
    std::string id;
    for (const std::string_view& part : parts) {
        // Compares addresses, not texts, so only the first element goes without a separator. Empty
        // texts keep their place: {"a", "", "b"} gives "a::b", and an empty list gives an empty
        // id.
        if (&part != parts.begin())
            id += ':';
        id += part;
    }
    return id;
}

} // namespace topsix::LMAnalytics
