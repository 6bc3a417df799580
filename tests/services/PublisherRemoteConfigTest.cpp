/*
 * Tests how remote configuration is requested, signed, merged, cached and applied, with a loopback
 * server giving the answers. Each call to Fetch after a test's first starts a new run, advances
 * the host's clock, sets the server's answer and runs frames until the module completes. The cache
 * file and the clock outlast a restart, while the overrides, defaults and event listener are set
 * again by Prepare. Values are then read through LMRemoteConfig, so an assertion sees the outcome
 * of defaults, configurations and A/B test together.
 */
#include "services/ServiceTest.h"
#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMApiSigning.h"
#include "services/publisher_sdk/LMMain.h"
#include "services/publisher_sdk/LMMainSettings.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LMRemoteConfigManager.h"
#include "services/publisher_sdk/LMRemoteConfigSettings.h"
#include "services/publisher_sdk/LMVKRemoteConfig.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace topsix {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Serves both as the target the server must receive and as the path inside the signed text.
constexpr const char* path = "/v1/abtests/com.tomkin.topsix";

// All arguments are pasted in unescaped: params must be complete JSON, and more must begin with
// its own comma.
std::string Node(const std::string& type, const std::string& name, const std::string& params,
                 const std::string& more = "") {
    return R"({"type":")" + type + R"(","name":")" + name + R"(","params":)" + params + more + "}";
}

// The status is pasted between quotes without escaping, so a caller can close the quote and append
// further fields.
std::string AbTest(const std::string& id, const std::string& name, const std::string& params,
                   const std::string& status = "RUNNING") {
    return Node("ABTEST", name, params, R"(,"id":")" + id + R"(","status":")" + status + R"(")");
}

class PublisherRemoteConfigTest : public ServiceTest {
protected:
    // The server member is already constructed when this body runs, so its address is available.
    PublisherRemoteConfigTest() { Prepare(); }

    /// What each run is given: the service's address and keys, and the defaults that the modules register.
    void Prepare() {
        Assets::Override(LMVKRemoteConfigSettings::resourcePath, "serviceAddress", '"' + server.Address("") + '"');
        Assets::Override(LMVKRemoteConfigSettings::resourcePath, "signingCredential", "\"credential\"");
        Assets::Override(LMVKRemoteConfigSettings::resourcePath, "logs", "true");
        Assets::Override(LMVKRemoteConfigSettings::resourcePath, "timeout", "2");
        Assets::Override(LMMainSettings::resourcePath, "ApiKey", "\"game-key\"");
        LMRemoteConfig::AddDefaultValue("Color", "red");
        LMRemoteConfig::AddDefaultValue("Speed", 1);
        // A fresh list for each run keeps earlier events out of the assertions. The listener holds
        // its own reference to the list it was created with, not to the member.
        events = std::make_shared<std::vector<std::string>>();
        LMAnalyticsManager::Instance()->onDesignEvent.Add(
            {this, [events = events](const LMDesignEvent& event) { events->push_back(event.id); }});
    }

    /// A new run, `days` later, whose fetch has completed.
    bool Fetch(const std::string& answer, double days = 0, int status = 200) {
        // The constructor has prepared the first run; later ones lose that set-up in Restart and
        // need it again.
        if (started) {
            Restart();
            Prepare();
        }
        started = true;
        // Days count from the previous Fetch, not from the first, and must pass before Initialize
        // so that the age of a cached test is judged at the new time.
        host.utcNow += static_cast<platform::Ticks>(days * platform::ticksPerDay);
        server.Answer({.status = status, .body = answer});
        LMVKRemoteConfig& module = *LMVKRemoteConfig::Instance();
        bool success = false;
        module.callbacks.OnInitialized.Add({this, [&success](bool given) { success = given; }});
        module.Initialize();
        // The limit uses real time because the answer arrives over a real connection, while the
        // host's clock moves only when a test moves it. Frames are run in between to let the
        // module progress, and after five seconds the expectation below fails instead of the test
        // hanging.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!module.IsInitializationComplete() && std::chrono::steady_clock::now() < giveUp) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(module.IsInitializationComplete());
        return success;
    }

    static std::string Value(std::string_view key) { return LMRemoteConfig::GetValueByKey(key); }
    static std::string Cache(const platform::Files& files) { return files.Read(LMVKRemoteConfig::cacheFile).value(); }

    LoopbackServer server;
    std::shared_ptr<std::vector<std::string>> events;
    bool started = false;
};

TEST_F(PublisherRemoteConfigTest, TheSignatureIsAnHmacOfTheRequest) {
    // The second case of RFC 4231.
    EXPECT_EQ(LMApiSigning::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    const LMApiSigning::Signature signature =
        LMApiSigning::Sign("key", "secret", "GET", "/v1/abtests/app", "device", 1700000000, "n0nce");
    EXPECT_EQ(signature.token, "key:1700000000:n0nce");
    // The signed text is method, path, token and device id, each followed by a newline. The token
    // carries key, time and nonce in the open; the secret enters only as the HMAC key.
    EXPECT_EQ(signature.digest, LMApiSigning::HmacSha256Hex("secret", "GET\n/v1/abtests/app\nkey:1700000000:n0nce\n"
                                                                      "device\n"));
    EXPECT_NE(signature.digest,
              LMApiSigning::Sign("key", "other", "GET", "/v1/abtests/app", "device", 1700000000, "n0nce").digest);
    EXPECT_EQ(signature.Header(), "HMAC key:1700000000:n0nce " + signature.digest);
}

TEST_F(PublisherRemoteConfigTest, TheRequestIsSignedAndItsAuthorizationNeverLogged) {
    EXPECT_TRUE(Fetch("[]"));
    EXPECT_THAT(server.Targets(), testing::ElementsAre(path));
    const LoopbackServer::Headers headers = server.ReceivedHeaders().at(0);
    EXPECT_EQ(headers.at("content-type"), "application/json");
    EXPECT_EQ(headers.at("x-app-build"), "1.0.0");
    const std::string device = headers.at("x-device-id");
    EXPECT_FALSE(device.empty());
    const std::string authorization = headers.at("authorization");
    ASSERT_THAT(authorization, StartsWith("HMAC game-key:"));
    // "HMAC " takes five characters, so the token runs from position 5 to the last space and the
    // digest follows it. The time and nonce are chosen by the module, so the test takes them from
    // the received header and recomputes the digest.
    const std::string token = authorization.substr(5, authorization.rfind(' ') - 5);
    const std::string digest = authorization.substr(authorization.rfind(' ') + 1);
    EXPECT_EQ(digest, LMApiSigning::HmacSha256Hex("credential", LMApiSigning::SignedText("GET", path, token, device)));
    // Prepare switches logging on, so the device header proves that headers are logged and that
    // the digest is really left out.
    EXPECT_TRUE(WasLogged("x-device-id : " + device));
    EXPECT_FALSE(WasLogged(digest));
    EXPECT_THAT(*events, Contains("RuntimeEnvironment"));
    EXPECT_THAT(*events, Contains("RemoteConfigResponseRecived"));
}

TEST_F(PublisherRemoteConfigTest, TheEarliestConfigurationPrevailsAndTheTestOverAll) {
    // Parameters may come as a list of name and value pairs or as a plain object. Color is in both
    // configurations and the first one wins with blue; Speed is 2 in the second, but the test
    // raises it to 3. Unknown has no registered default, so it is dropped.
    EXPECT_TRUE(Fetch("[" +
                      Node("CONFIG", "first",
                           R"([{"param_name":"Color","param_value":"blue"},)"
                           R"({"param_name":"Unknown","param_value":"x"}])") +
                      "," + Node("CONFIG", "second", R"({"Color":"green","Speed":2})") + "," +
                      AbTest("7", "Faster", R"({"Speed":3})") + "]"));
    EXPECT_EQ(Value("Color"), "blue");
    EXPECT_EQ(LMRemoteConfig::GetIntValue("Speed"), 3);
    EXPECT_FALSE(LMRemoteConfigManager::Instance()->values.contains("Unknown"));
    EXPECT_EQ(LMRemoteConfig::CurrentABTest(), "Faster");
    EXPECT_THAT(*events, Contains("RemoteConfigCohort:7:Faster"));

    // A configuration of the same name takes the cached one's place; the others stay.
    EXPECT_TRUE(Fetch("[" + Node("CONFIG", "first", R"({"Color":"black"})") + "]"));
    EXPECT_EQ(Value("Color"), "black");
    EXPECT_EQ(Value("Speed"), "3");
    EXPECT_TRUE(WasLogged("Response doesn't contain any A/B Test"));
}

TEST_F(PublisherRemoteConfigTest, ATestIsKeptWhileItMaturesThenReplacedOrCancelled) {
    EXPECT_TRUE(Fetch("[" + AbTest("7", "Faster", R"({"Speed":3})") + "]"));

    // Six days later the player is still in the first test, whatever the service offers.
    EXPECT_TRUE(Fetch("[" + AbTest("8", "Slower", R"({"Speed":0})") + "]", 6));
    EXPECT_EQ(Value("Speed"), "3");
    EXPECT_THAT(*events, Not(Contains(HasSubstr("RemoteConfigCohort"))));

    // After seven days it has matured.
    EXPECT_TRUE(Fetch("[" + AbTest("8", "Slower", R"({"Speed":0})", "RUNNING") + "]", 1.5));
    EXPECT_EQ(Value("Speed"), "0");
    EXPECT_THAT(*events, Contains("RemoteConfigCohort:8:Slower"));

    // A test with its own maturation time, cancelled within it by the service, gives way to the one it offers.
    EXPECT_TRUE(Fetch("[" + AbTest("9", "Blue", R"({"Color":"blue"})", R"(RUNNING","maturationTime":"30)") + "]", 8));
    EXPECT_EQ(Value("Color"), "blue");
    // Twenty days are within test 9's thirty, so without the cancellation it would have stayed in
    // force.
    EXPECT_TRUE(Fetch("[" + AbTest("9", "Blue", R"({"Color":"blue"})", "CANCELED") + "," +
                          AbTest("10", "Green", R"({"Color":"green"})") + "]",
                      20));
    EXPECT_EQ(Value("Color"), "green");
    EXPECT_THAT(*events, Contains("RemoteConfigCohort:10:Green"));

    // A cancelled test alone ends the test: its values no longer apply.
    EXPECT_TRUE(Fetch("[" + AbTest("10", "Green", R"({"Color":"green"})", "CANCELED") + "]"));
    EXPECT_EQ(Value("Color"), "red");
    EXPECT_EQ(LMRemoteConfig::CurrentABTest(), "No current A/B Test running.");
}

TEST_F(PublisherRemoteConfigTest, WithoutAnAnswerTheCachedNodesApply) {
    EXPECT_TRUE(Fetch("[" + Node("CONFIG", "first", R"({"Color":"blue"})") + "," +
                      AbTest("7", "Faster", R"({"Speed":3})") + "]"));
    const std::string cache = Cache(host.DataFiles());

    // The cases are a well-formed body with an error status, an object where a list is expected, a
    // list whose items are no nodes, and text that is no JSON.
    for (const auto& [body, status] : std::vector<std::pair<std::string, int>>{
             {"[]", 503}, {R"({"nodes":[]})", 200}, {"[1, 2]", 200}, {"not json", 200}}) {
        // The result tells whether the fetch succeeded, not whether values apply: the cached ones
        // do in each case.
        EXPECT_FALSE(Fetch(body, 0, status)) << body;
        EXPECT_EQ(Value("Color"), "blue") << body;
        EXPECT_EQ(Value("Speed"), "3") << body;
        EXPECT_EQ(LMRemoteConfig::CurrentABTest(), "Faster");
        EXPECT_TRUE(WasLogged("[Remote Config] Fetch KO"));
        EXPECT_EQ(Cache(host.DataFiles()), cache) << "a failure leaves the cache as it was";
    }
}

TEST_F(PublisherRemoteConfigTest, ADamagedCacheCountsAsEmptyAndIsReplacedWhole) {
    EXPECT_TRUE(Fetch("[" + Node("CONFIG", "first", R"({"Color":"blue"})") + "]"));
    host.DataFiles().Replace(LMVKRemoteConfig::cacheFile, R"({"nodes":[{"type":"CONF)");
    // The fetch has to fail here, so that blue could come only from the damaged cache; red is the
    // registered default.
    EXPECT_FALSE(Fetch("[]", 0, 500));
    EXPECT_EQ(Value("Color"), "red");

    std::vector<platform::Files::Step> steps;
    host.DataFiles().beforeStep = [&](platform::Files::Step step, std::string_view) { steps.push_back(step); };
    EXPECT_TRUE(Fetch("[" + Node("CONFIG", "first", R"({"Color":"green"})") + "]"));
    // The hook refers to a local of this test, so it is removed once the steps have been
    // collected.
    host.DataFiles().beforeStep = {};
    EXPECT_EQ(Value("Color"), "green");
    EXPECT_THAT(Cache(host.DataFiles()), HasSubstr("green"));
    EXPECT_THAT(steps, Contains(platform::Files::Step::Rename))
        << "the cache is written beside and renamed over the old one";
}

TEST_F(PublisherRemoteConfigTest, TheSdkStartsTheFetchWithTheCustomDefaultsAndTheManagerReportsWithIt) {
    // House is not among the defaults of Prepare. This setting registers it, without which the
    // served value would be dropped as unknown.
    Assets::Override(LMRemoteConfigSettings::resourcePath, "customDefaults", "[{key: House, value: plain}]");
    server.Answer({.body = "[" + Node("CONFIG", "first", R"({"House":"fancy","Speed":5})") + "]"});
    std::vector<bool> reports;
    // This listens to the manager, not to the fetching module as Fetch does, so it shows that the
    // result is passed on.
    LMRemoteConfig::Callbacks().OnInitialized.Add({this, [&](bool success) { reports.push_back(success); }});
    LMMain::Instance()->InitializeModules();
    // No frame has run yet, so the custom default still stands.
    EXPECT_EQ(Value("House"), "plain");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (reports.empty() && std::chrono::steady_clock::now() < giveUp) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_THAT(reports, testing::ElementsAre(true));
    EXPECT_EQ(Value("House"), "fancy");
    EXPECT_EQ(Value("Speed"), "5");
}

TEST_F(PublisherRemoteConfigTest, WithoutAnAddressNothingIsAskedAndTheModuleStillCompletes) {
    // This holds because it precedes the first Fetch, which does not run Prepare again; a later
    // one would restore the server's address.
    Assets::Override(LMVKRemoteConfigSettings::resourcePath, "serviceAddress", "\"\"");
    EXPECT_FALSE(Fetch("[]"));
    EXPECT_EQ(server.Hits(), 0);
    EXPECT_EQ(Value("Color"), "red");
    // The cache file is written even though no request was made.
    EXPECT_TRUE(host.DataFiles().Exists(LMVKRemoteConfig::cacheFile));
}

} // namespace
} // namespace topsix
