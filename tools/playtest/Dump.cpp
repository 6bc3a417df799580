/*
 * Builds a JSON snapshot of the running game and either returns it as one line or compares one
 * place in it with an expected value. Both build the snapshot anew through State, so an
 * expectation is held against the same keys and paths that a dump shows.
 */
#include "Dump.h"

#include "Failure.h"
#include "GameView.h"
#include "Paths.h"
#include "Sight.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

namespace topsix::playtest {
namespace {

using Json = nlohmann::json;

Json State() {
    Json texts = Json::object();
    for (const Text& text : VisibleTexts())
        texts[PathOf(*text.object)] = text.text;
    Json tappable = Json::array();
    for (const Tappable& target : Tappables())
        tappable.push_back(PathOf(*target.object));
    // Time is rounded to milliseconds: 1.23456 becomes 1.235.
    return {{"time", std::round(Time::UnscaledNow() * 1000) / 1000},
            {"screens", ScreenNames()},
            {"texts", texts},
            {"tappable", tappable},
            {"player", Json::parse(PlayerRecord())},
            {"objects", Scenes::ObjectCount()}};
}

std::string Line(const Json& value) {
    // Bytes that are not valid UTF-8 become a replacement character, where the default handler
    // would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string Dump() {
    return Line(State());
}

void Expect(const std::string& pointer, const std::string& value) {
    // Checked first so that the failure can explain the quotation marks: Play is refused, "Play"
    // passes.
    if (!Json::accept(value))
        Fail("{} is not JSON; a text needs quotation marks", value);
    Json::json_pointer place;
    try {
        place = Json::json_pointer(pointer);
    } catch (const Json::exception&) {
        Fail("{} is no JSON pointer, which begins with / and writes ~1 for a / within a name", pointer);
    }
    const Json state = State();
    if (!state.contains(place))
        Fail("nothing is at {} in {}", pointer, Line(state));
    // Parsed values are compared, not their spelling, so 1 equals 1.0.
    if (state[place] != Json::parse(value))
        Fail("expected {}, found {}", value, Line(state[place]));
}

} // namespace topsix::playtest
