/*
 * Keeps one ticker for frames and one for physics steps, which the overrides at the end drive and
 * the static getters read. Each tick passes its length to the listeners, and the named clocks get
 * their time that way.
 */
#include "framework/core/time/SmartTime.h"

#include "engine/core/Time.h"

#include <map>

namespace topsix {
namespace {

struct Ticker {
    int count = -1;
    Elapsed time;
    Callback<float> onTick;

    void Tick() {
        // Count and time move before the listeners are called, so they read the values of the tick
        // under way.
        ++count;
        time.Advance(Time::Delta());
        onTick.Invoke(time.delta);
    }

    // With `on` 2 and `each` 3 this holds at counts -1, 2, 5 and 8. Zero is handled first because
    // it cannot be a divisor.
    bool Skip(int on, int each) const { return each == 0 ? count == on : each == -1 || (count - on) % each == 0; }
};

struct Tickers {
    Ticker frames, steps;
};

Ticker& Frames() {
    return PerRun<Tickers>().frames;
}

Ticker& Steps() {
    return PerRun<Tickers>().steps;
}

} // namespace

int SmartTime::Frame() {
    return Frames().count;
}

int SmartTime::FrameFixed() {
    return Steps().count;
}

float SmartTime::Current() {
    return Frames().time.Current();
}

float SmartTime::Delta() {
    return Frames().time.delta;
}

float SmartTime::CurrentFixed() {
    return Steps().time.Current();
}

float SmartTime::DeltaFixed() {
    return Steps().time.delta;
}

bool SmartTime::FrameSkip(int on, int each) {
    return Frames().Skip(on, each);
}

bool SmartTime::FrameSkipFixed(int on, int each) {
    return Steps().Skip(on, each);
}

Clock& SmartTime::GetClock(const std::string& name) {
    // A map never moves its entries, which matters because a clock's listeners capture its
    // address.
    return PerRun<std::map<std::string, Clock>>()[name];
}

Callback<float>& SmartTime::OnUpdateClock() {
    return Frames().onTick;
}

Callback<float>& SmartTime::OnFixedUpdateClock() {
    return Steps().onTick;
}

void SmartTime::OnCreate() {
    // Takes the count from -1 to 0, so the first tick makes it 1.
    ++Frames().count;
    ++Steps().count;
}

void SmartTime::OnFrame() {
    Frames().Tick();
}

void SmartTime::OnPhysicsStep() {
    Steps().Tick();
}

} // namespace topsix
