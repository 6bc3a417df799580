/*
 * Drives the device with random input until a span of game time has passed or the game has quit.
 * Each round Act rolls for one kind of action, Aim chooses where touches land, and a random rest
 * of frames follows.
 */
#include "Monkey.h"

#include "Sight.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace topsix::playtest {
namespace {

using Key = platform::KeyEvent::Key;

constexpr platform::Size sizes[] = {{540, 1170}, {1080, 2400}, {768, 1024}, {360, 640}};
// Return stands here twice, so it is picked twice as often as any other key.
constexpr Key keys[] = {Key::Backspace, Key::Delete, Key::Return, Key::Return, Key::Escape,
                        Key::Left,      Key::Right,  Key::Home,   Key::End};
constexpr std::string_view texts[] = {"a", "dog", "Z", " ", "42", "é", "ж", "한", "ㄱ", "لا", "😀", "<b>", "{0}"};
constexpr int longestRest = 20;

auto Pick(Random& random, const auto& choices) {
    // The choices must not be empty, and Range must leave out its upper bound, since that is one
    // past the last index.
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

/// Mostly on something that reacts, or little would ever happen.
Vec2 Aim(Random& random) {
    const std::vector<Tappable> targets = Tappables();
    if (!targets.empty() && random.Value() < 0.7f)
        return Pick(random, targets).point;
    return {random.Value() * App().Display().width, random.Value() * App().Display().height};
}

void Act(Device& device, Random& random) {
    // Out of 100 rolls, 60 tap, 15 drag, 10 type, 9 press a key, 3 pause and 3 resize. A roll of
    // 95, for example, pauses.
    const int roll = random.Range(0, 100);
    if (roll < 60) {
        device.Tap(Aim(random));
    } else if (roll < 75) {
        const Vec2 from = Aim(random);
        // The end lies up to one display width away and may fall outside the screen.
        device.Drag(from, from + random.InsideUnitCircle() * static_cast<float>(App().Display().width));
    } else if (roll < 85) {
        device.Type(Pick(random, texts));
    } else if (roll < 94) {
        device.Press(Pick(random, keys));
    } else if (roll < 97) {
        device.Send(platform::LifeEvent::Pause);
        // The clock moves between the pause and the resume, so the game comes back to find time
        // gone by.
        device.Host().utcNow += random.Range(1, 600) * platform::ticksPerSecond;
        device.Send(platform::LifeEvent::Resume);
    } else {
        device.Resize(Pick(random, sizes));
    }
}

} // namespace

void Monkey(Device& device, float seconds) {
    Random random;
    const platform::Display original = device.Host().display;
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end && !App().HasQuit();) {
        Act(device, random);
        device.Frames(random.Range(0, longestRest));
    }
    // Puts back the whole display record; the frame after it lets the game run once at that size.
    device.Host().display = original;
    device.Frames();
}

} // namespace topsix::playtest
