/*
 * Checks when the wrappers of the outside SDKs count as ready and what they do then. A wrapper
 * needs its own Initialize and, for Firebase and Adjust, the report of the matching publisher
 * module, in either order. Work handed to WhenInitialized is held until both have happened. For
 * the social SDK the player's consent must also be in before its settings change and its
 * activation is written.
 */
#include "services/sdk/VorlaSdk.h"

#include "services/ServiceTest.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/vendors/adjust/AdjustSdk.h"
#include "services/vendors/facebook/LocalFacebook.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;

class SdkTest : public ServiceTest {
protected:
    static VorlaSdk& Sdks() { return *VorlaSdk::Instance(); }
};

TEST_F(SdkTest, QueuedWorkRunsInOrderWhenTheModuleReportsAndLaterWorkAtOnce) {
    std::vector<int> order;
    SdkFirebase& firebase = Sdks().Firebase();
    // The first is queued before Initialize and the second after it. Neither runs yet, because the
    // module has not reported. The third comes after the report and runs within the call.
    firebase.WhenInitialized({this, [&] { order.push_back(1); }});
    firebase.Initialize();
    firebase.WhenInitialized({this, [&] { order.push_back(2); }});
    EXPECT_THAT(order, ElementsAre());
    LMFirebase::Instance()->InitializationComplete(false);
    firebase.WhenInitialized({this, [&] { order.push_back(3); }});
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    // Starting or completing again must not run the queued work twice. The order stays 1, 2, 3,
    // and one error is logged.
    firebase.Initialize();
    LMFirebase::Instance()->InitializationComplete(true);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_EQ(TakeErrors().size(), 1u) << "the second completion";
}

TEST_F(SdkTest, AWrapperStartedAfterItsModuleReportedIsReadyAtOnce) {
    // The reverse of the usual order: the modules report before their wrappers start. One reports
    // true and the other false, and both wrappers are ready all the same.
    LMAdjust::Instance()->InitializationComplete(true);
    LMFirebase::Instance()->InitializationComplete(false);
    Sdks().Adjust().Initialize();
    Sdks().Firebase().Initialize();
    EXPECT_TRUE(Sdks().Adjust().IsInitialized());
    EXPECT_TRUE(Sdks().Firebase().IsInitialized());
}

TEST_F(SdkTest, TheAttributionWrapperIsTrackedOnceTheSdkHasAnAttributionId) {
    SdkAdjust& adjust = Sdks().Adjust();
    bool tracked = false;
    adjust.WhenTracked({this, [&] { tracked = true; }});
    // Called once, before the SDK has an id. The wrapper is tracked within 0.3 seconds of Start
    // without a second call, so the check goes on by itself.
    adjust.CheckIfTracked();
    Wait(1);
    EXPECT_FALSE(tracked);
    AdjustSdk::Get().Start({});
    Wait(0.3f);
    EXPECT_TRUE(tracked);
}

TEST_F(SdkTest, TheSocialSdkFollowsTheConsentOnceReadyAndTheConsentFlowHasEnded) {
    // The advertising answer decides the tracking flag and the data processing options, the
    // analytics answer the automatic log. With analytics refused no activation is written, which a
    // null activation stands for.
    struct Case {
        bool advertising, analytics;
        FacebookSdk::DataProcessing expected;
        const char* activation;
    };
    for (const Case& test :
         {Case{true, true, {}, R"("advertiserTracking":true,"limitedDataUse":false)"},
          Case{false, true, {{"LDU"}, 1, 1000}, R"("advertiserTracking":false,"limitedDataUse":true)"},
          Case{true, false, {}, nullptr}}) {
        Restart();
        Sdks().Facebook().Initialize();
        Frames();
        EXPECT_TRUE(Sdks().Facebook().IsInitialized());
        LocalFacebook& facebook = PerRun<LocalFacebook>();
        // The file keeps the lines of earlier runs.
        const std::size_t earlier = Lines(facebook.Events()).size();
        // The status holds its all-accepted defaults until the player answers.
        EXPECT_FALSE(facebook.AutoLog());
        EXPECT_FALSE(facebook.AdvertiserTracking());

        LMGDPRManager::Instance()->status = {test.advertising, test.analytics, true};
        // The new status alone changes nothing; the end of the consent flow makes the wrapper read
        // it. The status must therefore be set first.
        LMUserConsent::OnComplete().Raise(true);
        EXPECT_EQ(facebook.GetDataProcessing(), test.expected);
        EXPECT_EQ(facebook.GetAudienceDataProcessing(), test.expected);
        EXPECT_EQ(facebook.AdvertiserTracking(), test.advertising);
        EXPECT_EQ(facebook.AutoLog(), test.analytics);
        // The activation of the start waited for the answer.
        std::vector<std::string> lines = Lines(facebook.Events());
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(earlier));
        // The null has to be tested first, because HasSubstr would build a string from it.
        if (test.activation)
            EXPECT_THAT(lines, ElementsAre(testing::HasSubstr(test.activation)));
        else
            EXPECT_THAT(lines, ElementsAre());
    }
}

// Initialize alone makes Lumaro and Gadsme ready, while Max stays uninitialized after the same
// call.
TEST_F(SdkTest, TheWrappersOfOtherFeaturesWaitForTheirStarters) {
    Sdks().Max().Initialize();
    Sdks().Lumaro().Initialize();
    Sdks().Gadsme().Initialize();
    EXPECT_FALSE(Sdks().Max().IsInitialized());
    EXPECT_TRUE(Sdks().Lumaro().IsInitialized());
    EXPECT_TRUE(Sdks().Gadsme().IsInitialized());
}

} // namespace
} // namespace topsix
