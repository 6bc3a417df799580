#include "services/sdk/VorlaSdk.h"

#include "services/ServiceTest.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/publisher_sdk/LMGDPRManager.h"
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
    firebase.WhenInitialized({this, [&] { order.push_back(1); }});
    firebase.Initialize();
    firebase.WhenInitialized({this, [&] { order.push_back(2); }});
    EXPECT_THAT(order, ElementsAre());
    LMFirebase::Instance()->InitializationComplete(false);
    firebase.WhenInitialized({this, [&] { order.push_back(3); }});
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    firebase.Initialize();
    LMFirebase::Instance()->InitializationComplete(true);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_EQ(TakeErrors().size(), 1u) << "the second completion";
}

TEST_F(SdkTest, AWrapperStartedAfterItsModuleReportedIsReadyAtOnce) {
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
    adjust.CheckIfTracked();
    Wait(1);
    EXPECT_FALSE(tracked);
    AdjustSdk::Get().Start({});
    Wait(0.3f);
    EXPECT_TRUE(tracked);
}

TEST_F(SdkTest, TheSocialSdkFollowsTheConsentOnceReady) {
    struct Case {
        bool advertising;
        FacebookSdk::DataProcessing expected;
    };
    for (const Case& test : {Case{true, {}}, Case{false, {{"LDU"}, 1, 1000}}}) {
        Restart();
        LMGDPRManager::Instance()->status.TargetedAdvertisingAccepted = test.advertising;
        LMGDPRManager::Instance()->status.AnalyticsAccepted = false;
        Sdks().Facebook().Initialize();
        Frames();
        EXPECT_TRUE(Sdks().Facebook().IsInitialized());
        const LocalFacebook& facebook = PerRun<LocalFacebook>();
        EXPECT_EQ(facebook.GetDataProcessing(), test.expected);
        EXPECT_EQ(facebook.GetAudienceDataProcessing(), test.expected);
        EXPECT_EQ(facebook.AdvertiserTracking(), test.advertising);
        EXPECT_FALSE(facebook.AutoLog());
    }
}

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
