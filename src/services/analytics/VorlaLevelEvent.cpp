/*
 * Builds a level's events on top of the session's, so each also uses up a session event index.
 * `EventStart` has to come first: it notes the session time from which the later events measure
 * theirs.
 */
#include "services/analytics/VorlaLevelEvent.h"

#include "services/analytics/VorlaAnalytics.h"

#include <algorithm>
#include <cmath>

namespace topsix {
namespace {

float SessionTime() {
    const Handle<VorlaAnalytics> analytics = VorlaAnalytics::Instance();
    return analytics ? analytics->SessionTimeSpan() : 0;
}

} // namespace

VorlaEvent VorlaLevelEvent::Stamped(const std::string& name, bool withTimeSpan) {
    VorlaEvent event = VorlaAnalytics::Instance()->EventCustom(name);
    event.AddParameter("Id", id).AddParameter("Index", index);
    if (withTimeSpan) {
        const float now = SessionTime();
        // The `min` keeps the span from going below 0. Before any start `levelStartAt` is infinite
        // and the span is 0; a level started at 300 s, with a new session now at 20 s, also gives
        // 0 rather than -280.
        event.AddParameter("TimeSpan", static_cast<long long>(std::floor(now - std::min(levelStartAt, now))));
    }
    return event;
}

VorlaEvent VorlaLevelEvent::EventStart() {
    levelStartAt = SessionTime();
    return Stamped("LevelStart", false);
}

VorlaEvent VorlaLevelEvent::EventCustom(const std::string& name) {
    return Stamped("Level" + name, true);
}

VorlaEvent VorlaLevelEvent::EventEnd(bool completed) {
    return Stamped("LevelEnd", true).AddParameter("Complete", completed);
}

} // namespace topsix
