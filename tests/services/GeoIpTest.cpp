/*
 * Runs the geo lookup against a server on the same machine and checks which place it holds, what
 * it saves and when it asks again. Start points the settings at that server, builds the component
 * and initializes it, which sends the first request, so a test has to set the server's answer
 * before calling Start. Answered then runs frames until the request is over. Restart begins a new
 * run on the same saved data, so a second Start shows what the cache alone can give.
 */
#include "services/geoip/GeoIp.h"
#include "services/geoip/GeoIpCache.h"

#include "engine/core/Time.h"
#include "framework/core/saves/HexText.h"
#include "framework/core/saves/SaveUtility.h"
#include "framework/localization/Localization.h"
#include "platform/Files.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace topsix {
namespace {

using Clock = std::chrono::steady_clock;
using Reply = LoopbackServer::Reply;

const std::string newYork =
    R"({"country":"United States","countryCode":"US","regionName":"New York","region":"NY","city":"New York",)"
    R"("zip":"10001"})";

class GeoIpTest : public FrameworkTest {
protected:
    /// The lookup asks the server, with small limits, unless `address` is false.
    GeoIp& Start(const std::string& language = "en", bool address = true, float timeout = 0.3f) {
        if (address) {
            // The key and the language are appended to this address, which gives
            // "/json/?key=s3cretKey&lang=en".
            Assets::Override("settings/GeoIp", "ipApiUrl", '"' + server.Address("/json/?key=") + '"');
            Assets::Override("settings/GeoIp", "ipApiKey", "s3cretKey");
            Assets::Override("settings/GeoIp", "timeout", std::to_string(timeout));
            Assets::Override("settings/GeoIp", "maxAnswerBytes", "4096");
        }
        // A test may call Start again after a Restart, and each run counts its failures from zero.
        failures = 0;
        Localization::Instance()->SetLocal(language, "");
        Build("use: templates/services/geo_ip");
        // Subscribed after Build but before Initialize, so that a failure of the very first
        // request is counted too.
        GeoIp::WhenRequestFail().Add({this, [this] {
                                          ++failures;
                                          failedAt = Time::Now();
                                      }});
        GeoIp::Instance()->Initialize();
        return *GeoIp::Instance();
    }

    /// Runs frames until the answer has come, as fast as the network allows. No frame may wait for it.
    void Answered(GeoIp& geo) {
        // Real time, not game time: a request that never ends fails the test after 3 s instead of
        // hanging it.
        const auto giveUp = Clock::now() + std::chrono::seconds(3);
        while (geo.IsRequesting() && Clock::now() < giveUp) {
            const auto frameStart = Clock::now();
            Frames();
            // Far below the 0.3 s that a wait for the silent server would take.
            EXPECT_LT(Clock::now() - frameStart, std::chrono::milliseconds(150));
            // The pause gives the network real time to answer and lies outside the measured span.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only this helper; the calling test goes on with its own checks.
        ASSERT_FALSE(geo.IsRequesting());
    }

    const std::string cacheFile = ConvertAsciiToHex(GeoIpCache::recordName) + ".vorlasave";

    // Lives through a Restart within a test, so its hits and targets add up over the runs of that
    // test.
    LoopbackServer server;
    int failures = 0;
    /// In game time: the next try is counted from here.
    double failedAt = 0;
};

// Without a lookup the names come from the texts of the language. They do not count as a located
// place, so GeoLocalized stays false and WhenSet is not raised.
TEST_F(GeoIpTest, TheShippedSettingsAskNobodyAndTheLocaleNamesThePlace) {
    GeoIp& geo = Start("ko", false);
    Frames(3);
    EXPECT_FALSE(geo.IsLookupEnabled());
    EXPECT_FALSE(geo.IsRequesting());
    EXPECT_EQ(server.Hits(), 0);
    EXPECT_EQ(geo.City(), "우리 동네");
    EXPECT_EQ(geo.Country(), "우리나라");
    EXPECT_FALSE(geo.GeoLocalized());
    EXPECT_FALSE(GeoIp::WhenSet().IsDone());
    EXPECT_EQ(failures, 0);
}

TEST_F(GeoIpTest, AnAnswerIsTakenAndCachedAndTheNextRunStartsFromTheCacheWithoutTheZip) {
    server.Answer({.body = newYork});
    GeoIp& geo = Start();
    EXPECT_TRUE(geo.IsRequesting());
    Answered(geo);
    // Comparing the whole list also proves that one request was enough.
    EXPECT_EQ(server.Targets(), std::vector<std::string>{"/json/?key=s3cretKey&lang=en"});
    EXPECT_EQ(geo.CountryCode(), "US");
    EXPECT_EQ(geo.Region(), "New York");
    EXPECT_EQ(geo.RegionCode(), "NY");
    // The answer holds no county; it is derived from the zip code 10001.
    EXPECT_EQ(geo.County(), "New York County");
    EXPECT_EQ(geo.Zip(), "10001");
    EXPECT_TRUE(geo.GeoLocalized());
    EXPECT_TRUE(GeoIp::WhenFetched().IsDone());
    EXPECT_TRUE(GeoIp::WhenSetOrUpdate().IsDone());
    EXPECT_FALSE(WasLogged("s3cretKey"));

    Restart();
    // With a silent server, whatever the second run knows can only come from the cache.
    server.Answer({.reply = Reply::Silence});
    bool setDuringInitialize = false;
    // Records whether WhenSet came while no request was under way, which means that the cache
    // filled in the place before the lookup began.
    GeoIp::WhenSet().Subscribe({this, [&] { setDuringInitialize = !GeoIp::Instance()->IsRequesting(); }});
    GeoIp& again = Start();
    EXPECT_TRUE(setDuringInitialize);
    EXPECT_EQ(again.City(), "New York");
    EXPECT_EQ(again.County(), "New York County");
    EXPECT_EQ(again.Zip(), "");
    EXPECT_TRUE(again.GeoLocalized());
    // A cached place counts as located, but only an answer from the server completes WhenFetched.
    EXPECT_FALSE(GeoIp::WhenFetched().IsDone());
}

TEST_F(GeoIpTest, EachFailureKeepsThePlaceAndItsCacheAndAsksAgainLaterUpToEveryMinute) {
    server.Answer({.body = newYork});
    GeoIp& geo = Start();
    Answered(geo);
    Wait(0.1f);
    // Pending writes are finished first, so that the read sees the latest save. A missing file
    // reads as empty, which the assertion below rejects.
    const auto cached = [&] {
        SaveUtility::FinishWrites();
        return host.DataFiles().Read(cacheFile).value_or("");
    };
    const std::string cachedBefore = cached();
    ASSERT_FALSE(cachedBefore.empty());

    // delayAfter is the number of seconds from this failure to the next try. It doubles from 1 to
    // 32 and then stays at 60, where doubling would give 64. The first entry carries a valid body
    // to show that a bad status alone is enough to refuse it.
    const struct {
        LoopbackServer::Response response;
        int delayAfter;
    } failing[] = {
        {{.status = 500, .body = newYork}, 1},
        {{.body = "<html>busy</html>"}, 2},
        {{.body = R"({"status":"fail","message":"reserved range"})"}, 4},
        {{.reply = Reply::Endless}, 8},
        {{.reply = Reply::Silence}, 16},
        {{.status = 404}, 32},
        {{.status = 503}, 60},
        {{.status = 503}, 60},
    };
    // Each answer is set before the request that it meets goes out.
    server.Answer(failing[0].response);
    // Only this first request is made by hand; the later ones must come from the component's own
    // retries.
    geo.RequestGeoIp();
    for (int index = 0; const auto& each : failing) {
        SCOPED_TRACE(index);
        server.Answer(each.response);
        if (index > 0) {
            // Stops a quarter of a second before the retry is due. After the third failure the
            // delay is 4, so the checks run at 3.75 s, and the next wait of 0.5 s ends at 4.25 s,
            // just past the retry. Time::Now() is subtracted because frames may have run since the
            // failure.
            Wait(static_cast<float>(failedAt + failing[index - 1].delayAfter - 0.25 - Time::Now()));
            EXPECT_FALSE(geo.IsRequesting());
            EXPECT_EQ(failures, index);
            Wait(0.5f);
        }
        Answered(geo);
        // The raised index is both the expected count and the step to the next entry: after entry
        // 0 there is one failure.
        EXPECT_EQ(failures, ++index);
    }
    EXPECT_EQ(geo.City(), "New York");
    EXPECT_EQ(geo.Zip(), "10001");
    Wait(0.1f);
    EXPECT_EQ(cached(), cachedBefore);
    EXPECT_FALSE(WasLogged("s3cretKey"));
}

// 90210 leads to a named county, 99999 to none and so to the plain word, and the French code is
// not looked up, which leaves the text of the language.
TEST_F(GeoIpTest, TheCountyComesFromTheZipCodeOnlyInTheUnitedStates) {
    const struct {
        std::string answer;
        std::string county;
    } cases[] = {
        {R"({"country":"United States of America","countryCode":"US","zip":"90210"})", "Los Angeles County"},
        {R"({"country":"United States","countryCode":"US","zip":"99999"})", "County"},
        {R"({"country":"France","countryCode":"FR","zip":"75001"})", "우리 고장"},
    };
    for (const auto& each : cases) {
        Restart();
        server.Answer({.body = each.answer});
        GeoIp& geo = Start("ko");
        Answered(geo);
        EXPECT_EQ(geo.County(), each.county) << each.answer;
        // The cache must be gone before the next case, or that run would start from this place.
        // Finishing the writes first keeps a late save from bringing the file back.
        SaveUtility::FinishWrites();
        host.DataFiles().Remove(cacheFile);
    }
}

TEST_F(GeoIpTest, AChangeOfLanguageAsksAgainInIt) {
    server.Answer({.body = newYork});
    GeoIp& geo = Start();
    Answered(geo);
    // The new request has to start within this call, since Answered returns at once when none is
    // under way.
    Localization::Instance()->SetLocal("ar", "");
    Answered(geo);
    EXPECT_THAT(server.Targets(), testing::ElementsAre(testing::EndsWith("&lang=en"), testing::EndsWith("&lang=ar")));
}

TEST_F(GeoIpTest, QuittingDoesNotWaitForASilentServer) {
    server.Answer({.reply = Reply::Silence});
    // With 30 s allowed, the request cannot time out by itself while the test measures.
    Start("en", true, 30);
    // Restart has to meet a request that is already in flight. No frames run here, so the request
    // must go out without them.
    while (server.Hits() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto start = Clock::now();
    Restart();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
}

// The limit is 1 s. Completion inside the call or after 0.5 s answers true; at 1.5 s the time has
// run out and the answer was already false.
TEST_F(GeoIpTest, AWaitIsAnsweredOnceByTheOperationOrByItsTime) {
    GeoIp& geo = Start("en", false);
    const struct {
        float completeAfter;
        bool answer;
    } cases[] = {{0, true}, {0.5f, true}, {1.5f, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.completeAfter);
        std::vector<bool> answers;
        Callback<> complete;
        geo.WaitCallbackMaxTime(1,
                                [&](Callback<> done) {
                                    complete = std::move(done);
                                    if (each.completeAfter == 0)
                                        complete.Invoke();
                                },
                                {this, [&](bool value) { answers.push_back(value); }});
        Wait(each.completeAfter);
        // A second completion for the first case and a late one for the last; neither may add an
        // answer. The wait after it passes the limit, which may not add one either.
        complete.Invoke();
        Wait(2);
        EXPECT_EQ(answers, std::vector<bool>{each.answer});
    }
}

} // namespace
} // namespace topsix
