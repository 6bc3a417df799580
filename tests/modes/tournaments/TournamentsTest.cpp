/*
 * Checks which tournament list the manager hands out, how a new player's first level loads, and
 * how the ticket menu shows a bracket and passes the player on. The tests work through the
 * TournamentManager and menu singletons, so a screen has to be built with Screens before its
 * instance is dereferenced. Frames or Wait must then run before drawn text is read. Restart begins
 * a new run: singletons are fetched again after it, and saved records are what carries over.
 */
#include "engine/assets/Assets.h"
#include "engine/text/Label.h"
#include "framework/localization/Localization.h"
#include "meta/screens/MetaScreenTest.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/TournamentTutorial.h"
#include "services/geoip/GeoIp.h"
#include "services/geoip/GeoIpCache.h"

namespace topsix {
namespace {

class TournamentsTest : public MetaScreenTest {
protected:
    // Asks the manager at each call, so the result follows the list chosen at that moment.
    const TournamentList& List() { return TournamentManager::Instance()->TournamentList(); }
};

TEST_F(TournamentsTest, TheShippedListStartsWithTheTutorialAndClampsAtItsEnd) {
    const TournamentList& list = List();
    ASSERT_EQ(list.tournamentDatas.size(), 16u);
    EXPECT_EQ(list.GetTournamentData(0).type, TournamentData::Types::Tutorial);
    EXPECT_EQ(list.GetTournamentData(1).type, TournamentData::Types::Default);
    EXPECT_EQ(list.GetTournamentData(1).nameType, TournamentData::NameTypes::City);
    EXPECT_EQ(list.GetTournamentData(15).nameType, TournamentData::NameTypes::World);
    EXPECT_EQ(list.GetTournamentData(15).stepType, TournamentData::StepTypes::Final);
    // Indices outside the list clamp instead of failing: 99 gives entry 15, the last of 16, and -1
    // gives entry 0. Comparing addresses proves it is the same element and not an equal copy.
    EXPECT_EQ(&list.GetTournamentData(99), &list.GetTournamentData(15));
    EXPECT_EQ(&list.GetTournamentData(-1), &list.GetTournamentData(0));
}

TEST_F(TournamentsTest, ACountrysListIsTakenOnlyForThatExactCodeOnceThePlaceIsKnown) {
    Build("use: templates/services/geo_ip");
    TournamentManager& manager = *TournamentManager::Instance();
    auto french = std::make_shared<TournamentList>();
    french->tournamentDatas.resize(1);
    // Both spellings lead to the same list, so a match on either would break the next expectation.
    // With no place known yet, the default list must win.
    manager.tournamentListLocalizeds = {{"fr", french}, {"FR", french}};
    GeoIp::Instance()->Initialize();
    EXPECT_EQ(&manager.TournamentList(), manager.tournamentListDefault.get());

    const Ref<GeoIpCache> cache = GeoIpCache::CreateAndLoad(GeoIpCache::recordName);
    cache->cacheAt = 1;
    cache->countryCode = "FR";
    cache->city = "Saint-Étienne-de-Tinée, a very long place name";
    // The record has to be written before Restart, because the next run takes its country and city
    // from it.
    cache->Save();
    Restart();
    Build("use: templates/services/geo_ip");
    GeoIp::Instance()->Initialize();
    TournamentManager& again = *TournamentManager::Instance();
    // The lower-case key now holds null, so the French list can be reached through the exact key
    // "FR" alone.
    again.tournamentListLocalizeds = {{"fr", nullptr}, {"FR", french}};
    EXPECT_EQ(&again.TournamentList(), french.get());

    // A located player's city is upper-cased and drawn as it comes, never from right to left.
    Localization::Instance()->SetLocal("ar", "");
    Screens("  - use: screens/MenuTournamentTicket\n");
    MenuTournamentTicket& ticket = *MenuTournamentTicket::Instance();
    ticket.Show();
    // Entry 1 is named by city, so the ticket takes the cached city, accents upper-cased too.
    ticket.SetTournamentData(again.tournamentListDefault->GetTournamentData(1));
    Frames();
    const Label& name = *ticket.GetObject()->Search("Name")->GetComponent<Label>();
    EXPECT_EQ(name.ShownText(), "SAINT-ÉTIENNE-DE-TINÉE, A VERY LONG PLACE NAME");
    EXPECT_FALSE(name.IsRightToLeft());

    // The world's name is our own text, and follows the locale's direction.
    ticket.SetTournamentData(again.tournamentListDefault->GetTournamentData(13));
    // The same label is read again, so its direction must turn with the new text and not stay as
    // the city left it.
    Frames();
    EXPECT_EQ(name.ShownText(), "العالم");
    EXPECT_TRUE(name.IsRightToLeft());
}

TEST_F(TournamentsTest, ANewPlayerLoadsTheTutorial) {
    bool loaded = false;
    TournamentManager::Instance()->LoadTournament({this, [&loaded] { loaded = true; }});
    Wait(0.2f);
    ASSERT_TRUE(loaded);
    Tournament* current = TournamentManager::Instance()->CurrentTournament();
    ASSERT_TRUE(current);
    EXPECT_TRUE(TournamentTutorial::Instance());
    EXPECT_EQ(current->tournamentData.type, TournamentData::Types::Tutorial);
    EXPECT_FALSE(current->TournamentStarted());
    EXPECT_FALSE(current->TournamentCompleted());
}

TEST_F(TournamentsTest, TheTicketShowsTheDoubledPrizeAndJoinsOnce) {
    Screens("  - use: screens/MenuTournamentTicket\n");
    MenuTournamentTicket& ticket = *MenuTournamentTicket::Instance();
    // A copy, so that the prize can be changed without touching the shipped list.
    TournamentData data = List().GetTournamentData(1);
    data.prizeMoney = 500;
    int joined = 0;
    ticket.SetTournamentData(data);
    ticket.SetOnFinishCallback({this, [&joined] { ++joined; }});
    ticket.Show();
    Frames();
    // No puzzle is in progress here: no piece, and the extra coins once.
    EXPECT_FALSE(ticket.prizePuzzle->IsActive());
    // Of the 1,500 coins, 1,000 are the prize of 500 doubled; the other 500 stand in for the
    // piece.
    EXPECT_EQ(ticket.prizeMoneyText->ShownText(), "1,500");
    ticket.ButtonJoin();
    ticket.ButtonJoin();
    EXPECT_EQ(joined, 1);
}

TEST_F(TournamentsTest, AWonTutorialMovesThePlayerOnAndHandsTheTicketOfTheFirstBracket) {
    Screens("  - use: screens/BackgroundBlackDefault\n  - use: screens/MenuTournamentTicket\n");
    TournamentManager::Instance()->LoadTournament();
    Wait(0.2f);
    Tournament& tutorial = *TournamentManager::Instance()->CurrentTournament();
    MenuTournamentTicket& ticket = *MenuTournamentTicket::Instance();

    int wentOn = 0;
    // A loss goes on within the call itself: the count is 1 before a frame has run, and the
    // tournament number stays 0.
    tutorial.MatchCompletedStart(Tournament::ResultTypes::Lose, {this, [&wentOn] { ++wentOn; }});
    EXPECT_EQ(wentOn, 1);
    EXPECT_EQ(Player().TournamentNum(), 0);
    EXPECT_FALSE(ticket.IsShownOrAlmost());

    // A win raises the number at once but holds the callback back. The count stays at 1 while the
    // ticket is displayed and reaches 2 after the join.
    tutorial.MatchCompletedStart(Tournament::ResultTypes::Win, {this, [&wentOn] { ++wentOn; }});
    EXPECT_EQ(Player().TournamentNum(), 1);
    Wait(0.5f);
    ASSERT_TRUE(ticket.IsDisplayed());
    EXPECT_EQ(wentOn, 1);
    EXPECT_EQ(ticket.GetObject()->Search("Step")->GetComponent<Label>()->ShownText(), "QUALIFIER");
    ticket.ButtonJoin();
    Wait(0.5f);
    EXPECT_EQ(wentOn, 2);
    EXPECT_FALSE(ticket.IsShownOrAlmost());

    // The number was saved at once: a new run starts in the first bracket.
    Restart();
    EXPECT_EQ(Player().TournamentNum(), 1);
    EXPECT_EQ(TournamentManager::Instance()->TournamentList().GetTournamentData(1).type,
              TournamentData::Types::Default);
}

} // namespace
} // namespace topsix
