/*
 * Sends requests from HttpClient to a LoopbackServer on this machine and checks how they end. A
 * request runs while the test goes on, so Finished polls it before reading the result, whereas
 * refused requests must be done as soon as Get returns. The cases cover limits, headers, schemes,
 * certificates and requests given up early.
 */
#include "platform/Http.h"

#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace topsix::platform {
namespace {

using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

// Small enough to be reached quickly: 16 * 1024 is the 16384 and 0.3 the seconds that the expected
// errors quote.
constexpr HttpLimits tightLimits{.seconds = 0.3, .maxBodyBytes = 16 * 1024};

// Polls every 2 ms and gives up after five seconds, so a request that hangs fails the test instead
// of blocking it.
HttpResult Finished(const HttpRequest& request) {
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while (!request.IsDone() && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(request.IsDone());
    return request.Result();
}

TEST(HttpTest, AnyStatusCompletesWhileTheLimitsAndSilenceFail) {
    LoopbackServer server;
    HttpClient client;
    // An answer with status 500 still counts as completed. A request that failed has status 0 and
    // an error in place of a body.
    const struct {
        LoopbackServer::Response response;
        bool completed;
        int status;
        std::string bodyOrError;
    } cases[] = {
        {{.body = R"({"countryCode":"FR"})"}, true, 200, R"({"countryCode":"FR"})"},
        {{.status = 500, .body = "down"}, true, 500, "down"},
        {{.reply = LoopbackServer::Reply::Endless}, false, 0, "larger than 16384 bytes"},
        {{.reply = LoopbackServer::Reply::Silence}, false, 0, "no answer within 0.3 s"},
    };
    for (const auto& each : cases) {
        server.Answer(each.response);
        const auto start = Clock::now();
        const HttpResult result = Finished(client.Get(server.Address("/json/?key=secret"), tightLimits));
        EXPECT_EQ(result.completed, each.completed) << each.bodyOrError;
        EXPECT_EQ(result.status, each.status);
        EXPECT_THAT(each.completed ? result.body : result.error, HasSubstr(each.bodyOrError));
        // The address carries a key in its query, which no error may repeat.
        EXPECT_THAT(result.error, Not(HasSubstr("secret")));
        // Bounds the endless and the silent answer by the limits, well before Finished would give
        // up.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    }
}

TEST(HttpTest, HeadersArriveAsGivenAndNoValueCanAddOne) {
    LoopbackServer server;
    HttpClient client;
    const HttpResult sent = Finished(client.Get(server.Address("/v1/x"), tightLimits, {{"x-device-id", "1111"}}));
    EXPECT_TRUE(sent.completed);
    ASSERT_EQ(server.ReceivedHeaders().size(), 1u);
    const LoopbackServer::Headers received = server.ReceivedHeaders().front();
    EXPECT_EQ(received.at("x-device-id"), "1111");

    // A line break in a value would start a header of its own, as x-injected tries to. A colon in
    // the name, an empty name and a null byte are refused as well.
    for (const HttpHeaders& headers : std::vector<HttpHeaders>{{{"x-a", "1\r\nx-injected: yes"}},
                                                               {{"x-a", "1\nx-injected: yes"}},
                                                               {{"x-a: b", "1"}},
                                                               {{"", "1"}},
                                                               {{"x-a", std::string("1\0b", 3)}}}) {
        const HttpRequest request = client.Get(server.Address("/v1/x"), tightLimits, headers);
        // Refusal happens inside Get, so there is nothing to wait for.
        ASSERT_TRUE(request.IsDone());
        EXPECT_FALSE(request.Result().completed);
        EXPECT_THAT(request.Result().error, HasSubstr("header"));
    }
    // The one hit is the valid request above; the five refused ones never reached the server.
    EXPECT_EQ(server.Hits(), 1);
}

TEST(HttpTest, PlainHttpBeyondThisMachineAndOtherSchemesAreRefusedUnsent) {
    HttpClient client;
    // The second address begins like the loopback address but names a host under example.com, so
    // comparing the beginning is not enough.
    for (const std::string address : {"http://example.com/json/", "http://127.0.0.1.example.com/", "ftp://127.0.0.1/",
                                      "file:///etc/passwd", "nothing"}) {
        const HttpRequest request = client.Get(address);
        ASSERT_TRUE(request.IsDone()) << address;
        EXPECT_FALSE(request.Result().completed);
        EXPECT_THAT(request.Result().error, Not(HasSubstr(address))) << address;
    }
    // Plain HTTP to this machine is allowed, so this one is really tried and fails on connecting,
    // with an error to tell.
    const HttpResult closed = Finished(client.Get("http://127.0.0.1:1/"));
    EXPECT_FALSE(closed.completed);
    EXPECT_FALSE(closed.error.empty());
}

TEST(HttpTest, AServerWhoseCertificateNobodySignedIsNotBelieved) {
    // Serves over TLS with a certificate that no authority has signed.
    LoopbackServer server(true);
    server.Answer({.body = "trusted?"});
    HttpClient client;
    const HttpResult result = Finished(client.Get(server.Address(), tightLimits));
    EXPECT_FALSE(result.completed);
    EXPECT_THAT(result.error, HasSubstr("certificate"));
    // The body must stay empty too, so that nothing from an unverified server gets through.
    EXPECT_EQ(result.body, "");
}

TEST(HttpTest, NeitherAbandoningARequestNorEndingTheClientWaitsForTheServer) {
    LoopbackServer server;
    server.Answer({.reply = LoopbackServer::Reply::Silence});
    // Far longer than the two seconds allowed below, so waiting for the server anywhere would
    // show.
    const HttpLimits patient{.seconds = 30};
    const auto start = Clock::now();
    // Lives outside the block, so it can still be asked after its client is gone.
    HttpRequest outliving;
    {
        HttpClient client;
        { const HttpRequest dropped = client.Get(server.Address(), patient); }
        outliving = client.Get(server.Address(), patient);
        // Lets at least one request reach the server, so that the client ends with work really
        // under way.
        while (server.Hits() < 1 && Clock::now() - start < std::chrono::seconds(2))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_FALSE(outliving.IsDone());
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    // Ending the client finishes what was still open, as a failure, so a caller that polls does
    // not wait for ever.
    ASSERT_TRUE(outliving.IsDone());
    EXPECT_FALSE(outliving.Result().completed);
}

} // namespace
} // namespace topsix::platform
