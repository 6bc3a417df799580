/*
 * Checks which reminders the notification manager hands to the device, at which delays and in
 * which layout. Manager builds the component from YAML, SetNotifications picks a layout, and the
 * tests read the result back from the local device store through Slots. Scheduling waits for the
 * notification service to start, so a test has to let about 0.2 s of game time pass after the
 * first SetNotifications before it looks.
 */
#include "services/notifications/NotificationManager.h"

#include "framework/localization/Localization.h"
#include "framework/localization/elements/ElementKinds.h"
#include "match/game/Settings.h"
#include "services/notifications/VorlaNotification.h"
#include "services/notifications/VorlaNotificationManager.h"
#include "services/vendors/notifications/LocalNotifications.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace topsix {
namespace {

using testing::HasSubstr;

// The English titles are what tells a daily-challenge reminder from a default one, so they must
// match the localized texts exactly.
const std::set<std::string> dailyChallengeTitles{"The daily challenge is open", "Treasure awaits"};

class NotificationTest : public FrameworkTest {
protected:
    // The language is fixed before anything is built, because the tests compare English texts.
    NotificationTest() { Localization::Instance()->SetLocal("en", ""); }

    NotificationManager& Manager(const std::string& yaml = "use: templates/services/notifications") {
        Build(yaml);
        return *NotificationManager::Instance();
    }
    static LocalNotifications& Device() { return PerRun<LocalNotifications>(); }

    /// A daily-challenge reminder by its title, a default one by its text, which names no opponent.
    static std::vector<std::string> Slots() {
        // Tests use a position in this list as the notification id, so it relies on
        // Notifications() going through the ids in rising order.
        std::vector<std::string> slots;
        for (const auto& [id, entry] : Device().Notifications())
            slots.push_back(dailyChallengeTitles.contains(entry.notification.title) ? entry.notification.title
                                                                                    : entry.notification.text);
        return slots;
    }
    static int DailyChallengeSlots() {
        return static_cast<int>(std::ranges::count_if(
            Slots(), [](const std::string& slot) { return dailyChallengeTitles.contains(slot); }));
    }
};

TEST_F(NotificationTest, EachLayoutFillsEverySlotAtItsDelayWithItsReminders) {
    NotificationManager& manager = Manager();
    const platform::Ticks now = host.LocalNow();

    manager.SetNotifications(NotificationQueueTypes::Default);
    Wait(0.2f);
    std::vector<std::string> slots = Slots();
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(DailyChallengeSlots(), 0);
    // Four different reminders share five slots, so the list starts over and slot 4 repeats slot
    // 0.
    EXPECT_EQ(std::set(slots.begin(), slots.begin() + 4).size(), 4u);
    EXPECT_EQ(slots[4], slots[0]);
    for (int id = 0; id < 5; ++id) {
        const LocalNotifications::Entry& entry = Device().Notifications().at(id);
        // From the moment of scheduling, once the start is over.
        EXPECT_NEAR(static_cast<double>(entry.notification.fireTime - now) / platform::ticksPerSecond,
                    manager.notificationSchedules[id], 0.2);
        EXPECT_EQ(entry.channelId, "Default");
        EXPECT_EQ(entry.notification.smallIcon, "icon_small");
    }

    // A new layout replaces the old one: there are still five notifications, not ten.
    manager.SetNotifications(NotificationQueueTypes::DefaultWithOneDailyChallenge);
    EXPECT_EQ(Device().Notifications().size(), 5u);
    EXPECT_EQ(DailyChallengeSlots(), 1);

    manager.SetNotifications(NotificationQueueTypes::DailyChallenge);
    slots = Slots();
    ASSERT_EQ(slots.size(), 5u);
    // Daily challenges take the even slots. There are two of them for three slots, so slot 4 shows
    // the first again and slot 2 the other.
    for (const int slot : {0, 2, 4})
        EXPECT_TRUE(dailyChallengeTitles.contains(slots[slot])) << slot;
    EXPECT_EQ(DailyChallengeSlots(), 3);
    EXPECT_EQ(slots[4], slots[0]);
    EXPECT_NE(slots[2], slots[0]);

    // Three layouts were set in this run, yet the channel exists once.
    ASSERT_EQ(Device().Channels().size(), 1u);
    EXPECT_EQ(Device().Channels().at("Default").importance, 4);
    EXPECT_EQ(Device().Channels().at("Default").lockScreenVisibility, 1);
}

// One reminder fills all three slots, each with its opponent's name put in place of the tag.
TEST_F(NotificationTest, EachTextNamesAnOpponentOfTheLocaleWhereItHoldsTheTag) {
    Manager("components: [NotificationManager: {notificationSchedules: [10, 20, 30], "
            "notificationDefaults: [notifications.rematch]}]")
        .SetNotifications(NotificationQueueTypes::Default);
    Wait(0.2f);
    const std::vector<std::string>& names = Settings::Instance()->playerNames->GetCurrent();
    ASSERT_EQ(Device().Notifications().size(), 3u);
    for (const auto& [id, entry] : Device().Notifications()) {
        const std::string& title = entry.notification.title;
        // The name ends at the first space, so this relies on player names without spaces. In "Ann
        // wants a rematch!" the space is at 3, and the rest begins with that space.
        const std::size_t space = title.find(' ');
        EXPECT_EQ(title.substr(space), " wants a rematch!");
        EXPECT_THAT(names, testing::Contains(title.substr(0, space)));
        EXPECT_EQ(entry.notification.text, "Show them who knows the top answers.");
    }
}

TEST_F(NotificationTest, TheScheduleWaitsForTheStartAndOutlivesTheRunUntilItsTimeHasCome) {
    // Asked for before the service has started: the request is held and carried out once the start
    // is over, between 0.05 s and 0.15 s.
    Manager().SetNotifications(NotificationQueueTypes::Default);
    Wait(0.05f);
    EXPECT_FALSE(VorlaNotificationManager::Instance()->IsInitialized());
    EXPECT_TRUE(Device().Notifications().empty());
    Wait(0.1f);
    EXPECT_TRUE(VorlaNotificationManager::Instance()->IsInitialized());
    EXPECT_EQ(Device().Notifications().size(), 5u);
    // Written out now, so that the next run finds the schedule.
    Device().Flush();

    // Five hours pass the first delay of four hours but not the second, so exactly one
    // notification is due.
    host.utcNow += 5 * platform::ticksPerHour;
    Restart();
    // Right after Restart all five are still listed; the due one goes only when the service has
    // started again.
    EXPECT_EQ(Device().Notifications().size(), 5u);
    Wait(0.2f);
    // The first, due after four hours, has been shown, and the start of the game takes it away.
    EXPECT_EQ(Device().Notifications().size(), 4u);
    EXPECT_FALSE(Device().Notifications().contains(0));
}

TEST_F(NotificationTest, MissingRemindersAreLoggedAndScheduleNothing) {
    // Schedules without any default reminder are already refused while the component is built.
    EXPECT_THAT(DataErrorOf([&] { Build("components: [NotificationManager: {notificationSchedules: [60]}]"); }),
                HasSubstr("at least one default reminder"));

    NotificationManager& manager = Manager();
    manager.SetNotifications(NotificationQueueTypes::Default);
    // Fills the device with five default notifications, so the empty checks below also show that a
    // failed setup leaves none of the earlier ones behind.
    Wait(0.2f);
    // Emptied after the build, so the check made there no longer helps and SetNotifications has to
    // notice by itself. Both layouts that need a daily challenge must log one error each.
    manager.notificationDailyChallenges.clear();
    for (const auto type :
         {NotificationQueueTypes::DailyChallenge, NotificationQueueTypes::DefaultWithOneDailyChallenge}) {
        manager.SetNotifications(type);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Error during setup of the notifications")));
        EXPECT_TRUE(Device().Notifications().empty());
    }
    manager.notificationDefaults.clear();
    manager.SetNotifications(NotificationQueueTypes::Default);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Error during setup of the notifications")));

    // Without schedules there is no slot to fill, so the empty reminder lists are no error.
    manager.notificationSchedules.clear();
    manager.SetNotifications(NotificationQueueTypes::DailyChallenge);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(NotificationTest, ANotificationKnowsItsIdAndShowsItsDelayInUnits) {
    VorlaNotification notification;
    notification.notificationId = 12;
    EXPECT_TRUE(notification.MatchId(12));
    EXPECT_TRUE(notification.MatchId("12"));
    // An id given as a string is compared as text, so a leading zero makes it a different id.
    EXPECT_FALSE(notification.MatchId("012"));
    // 3700 is 3600 + 60 + 40, and 90061 is 86400 + 3600 + 60 + 1. Units that come to zero are left
    // out, so 60 shows only its minute.
    for (const auto& [delay, label] : {std::pair{3700, "in sec (1h 1m 40s)"},
                                       {90061, "in sec (1d 1h 1m 1s)"},
                                       {60, "in sec (1m)"},
                                       {0, "in sec )"}}) {
        notification.fireDelay = delay;
        EXPECT_EQ(notification.FireDelaySuffixLabel(), label) << delay;
    }
}

} // namespace
} // namespace topsix
