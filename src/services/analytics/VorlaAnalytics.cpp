/*
 * Measures sessions by the device's clock and stamps that state on the events it builds. The first
 * frame loads the save and opens a session; `OnFrame` then adds each gap between frames to the
 * session time or, past the timeout, opens the next session. Events copy the state as it stands
 * when they are built, not when they are sent.
 */
#include "services/analytics/VorlaAnalytics.h"

#include "framework/build/ProjectSettings.h"

#include <boost/describe/enum_to_string.hpp>

#include <cctype>
#include <cmath>

namespace topsix {
namespace {

std::string Lower(const char* name) {
    std::string text = name;
    // `tolower` is undefined for negative characters, hence the cast through `unsigned char`.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

void VorlaAnalytics::OnFirstFrame() {
    vorlaAnalyticsSave = VorlaAnalyticsSave::CreateAndLoad(VorlaAnalyticsSave::recordName);
    CreateSession();
}

void VorlaAnalytics::CreateSession() {
    vorlaAnalyticsSave->IncrementSessionIndex(1);
    vorlaAnalyticsSave->Save();
    timeSpanPrevious = App().Host().UtcNow();
    eventIndex = 0;
    sessionTimeSpan = 0;
}

void VorlaAnalytics::OnFrame() {
    // Before the first frame `timeSpanPrevious` is still 0, and the gap would reach back to the
    // clock's zero.
    if (!vorlaAnalyticsSave)
        return;
    timeSpanNow = App().Host().UtcNow();
    timeSpanSecond = static_cast<double>(timeSpanNow - timeSpanPrevious) / platform::ticksPerSecond;
    timeSpanPrevious = timeSpanNow;
    const Handle<ProjectSettings> settings = ProjectSettings::Instance();
    const int timeout = settings ? settings->vorlaAnalytics.sessionTimeoutDuration : 1800;
    // With a timeout of 1800, a gap of 1801 s opens a session, one of 1800 s adds 1 s, and a clock
    // set back adds nothing.
    if (static_cast<float>(timeSpanSecond) > static_cast<float>(timeout))
        CreateSession();
    else if (timeSpanSecond > 0)
        sessionTimeSpan += static_cast<float>(std::min(timeSpanSecond, longestCountedGap));
}

VorlaEvent VorlaAnalytics::EventCustom(const std::string& name) {
    VorlaEvent event(name);
    event.AddParameter("SessionIndex", vorlaAnalyticsSave ? vorlaAnalyticsSave->sessionIndex : 0);
    // The first event of a session gets 0; an event that is built but not sent still uses up its
    // number.
    event.AddParameter("EventIndex", eventIndex++);
    event.AddParameter("SessionTimeSpan", static_cast<long long>(std::floor(sessionTimeSpan)));
    return event;
}

VorlaEvent VorlaAnalytics::EventAd(AdsTypes type, AdsStatus status, const std::string& placement) {
    VorlaEvent event = EventCustom("Ad");
    event.AddParameter("Type", Lower(boost::describe::enum_to_string(type, "")));
    event.AddParameter("Event", Lower(boost::describe::enum_to_string(status, "")));
    event.AddParameter("Placement", placement);
    return event;
}

} // namespace topsix
