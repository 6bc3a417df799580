/*
 * Decides whether today falls within a yearly window by mapping today and both ends to the same
 * leap year, so that only month and day are compared.
 */
#include "meta/collections/sceneries/SpecialSceneryPuzzle.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"

#include <chrono>

namespace topsix {
namespace {

using namespace std::chrono;

/// In 2000, a leap year, so that 29 February is a day like the others.
year_month_day DayOfYear(int month, int day) {
    return {year(2000), std::chrono::month(static_cast<unsigned>(month)), std::chrono::day(static_cast<unsigned>(day))};
}

year_month_day Today() {
    const platform::Ticks days =
        App().Host().LocalNow() / platform::ticksPerDay - platform::unixEpochTicks / platform::ticksPerDay;
    // The count of days since 1970 becomes a calendar date, whose year is then dropped: 59 gives 1
    // March 1970, compared as 1 March 2000.
    const year_month_day date{sys_days(std::chrono::days(days))};
    return DayOfYear(static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day())));
}

} // namespace

bool SpecialSceneryPuzzle::IsActive() const {
    const year_month_day today = Today();
    return DayOfYear(startMonth, startDay) <= today && today <= DayOfYear(endMonth, endDay);
}

void SpecialSceneryPuzzle::Check(const Checker& check) const {
    // The month is tested before a date is built from it; `ok()` then refuses a day such as 30
    // April's successor, 31.
    const auto valid = [](int month, int day) { return month >= 1 && month <= 12 && DayOfYear(month, day).ok(); };
    check.That(valid(startMonth, startDay), startDay, "a day that the start month has");
    check.That(valid(endMonth, endDay), endDay, "a day that the end month has");
    check.Required(sceneryData);
    check.Required(puzzleElement);
}

} // namespace topsix
