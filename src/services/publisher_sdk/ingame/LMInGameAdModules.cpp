/*
 * Starts the three in-game ad SDKs and turns their events into the modules' reports. A module
 * subscribes before it starts its SDK, so that events raised during the start are heard, and drops
 * its subscriptions by owner when destroyed. The outcome of a start comes back through a callback
 * and ends in `InitializationComplete`. The first module also polls against a timeout, and the
 * third goes through `StartGadsme`, whose per-run state lets several callers share one start.
 */
#include "services/publisher_sdk/ingame/LMInGameAdModules.h"

#include "engine/core/Time.h"
#include "engine/render/scene/Camera.h"
#include "framework/cameras/VorlaCamera.h"
#include "services/publisher_sdk/LMSettingsKey.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/vendors/ingame_ads/InGameAdSdk.h"

#include <fmt/format.h>

namespace topsix {
namespace {

// Null while there is no camera root or the root has no camera, so an SDK may be started without
// one.
Camera* MainCamera() {
    const Handle<VorlaCamera> root = VorlaCamera::Existing();
    return root && root->camera ? root->camera.Get() : nullptr;
}

// Covers all six events, whichever of them the module uses. An event added to the SDK and
// subscribed to here must join this list, or its handler would stay behind with a captured `this`.
void Unsubscribe(InGameAdSdk& sdk, const Tracked* owner) {
    InGameAdSdk::Events& events = sdk.events;
    for (Callback<int>* event :
         {&events.loaded, &events.displayed, &events.failed, &events.viewed, &events.completed, &events.clicked})
        event->RemoveAllOf(owner);
}

/// Whether the third SDK has started, and who waits for it.
struct GadsmeStart {
    // Set by the first caller, before the SDK has answered.
    bool asked = false;
    // Empty until the SDK answers. A failure is kept just like a success, so later callers hear
    // false and no second start is tried.
    std::optional<bool> running;
    Callback<bool> waiting;
};

} // namespace

// Two things can settle the result: the SDK's answer to `Start`, or the polling routine when time
// runs out. The first to report wins, as both check `IsInitializationComplete`. A success that
// arrives after the timeout is therefore ignored.
void LMAnzu::InitializeModule() {
    if (IsInitializationComplete() || waiting.IsRunning())
        return;
    StartInitialization();
    InGameAdSdk& sdk = InGameAdSdk::First();
    // Unscaled time lets the timeout run on while the game's time scale is zero.
    const double started = Time::UnscaledNow();
    double lastPoll = started;
    waiting = Routine::Start(this, [this, &sdk, started, lastPoll]() mutable {
        const double now = Time::UnscaledNow();
        // Returning true keeps the routine waiting. `lastPoll` is the lambda's own copy, kept from
        // one call to the next, which is why the lambda is mutable.
        if (now - lastPoll < pollSeconds)
            return true;
        lastPoll = now;
        // Only ends the polling. Success is reported by the callback given to `Start`.
        if (sdk.IsRunning() || IsInitializationComplete())
            return false;
        // Tested only on a poll, so with a 10 s timeout and polls at least 0.2 s apart, failure
        // comes at the first poll past 10 s.
        if (now - started > timeoutSeconds) {
            InitializationComplete(false);
            return false;
        }
        return true;
    });
    // For this SDK a loaded ad counts as displayed too, and listeners hear of the load first.
    // Clicks have no subscription here, because `LMAnzuClickablePlacement` reports them itself.
    sdk.events.loaded.Add({this, [this](int id) {
                               AdLoaded(id);
                               AdDisplayed();
                           }});
    sdk.events.failed.Add({this, [this](int id) { AdRequestFailed(id); }});
    sdk.events.completed.Add({this, [this](int) { AdCompleted(); }});
    sdk.events.viewed.Add({this, [this](int) { AdImpressionValidated(); }});
    const LMAnzuSettings& settings = LMAnzuSettings::settings();
    sdk.SetDebugLogs(settings.debugLogs);
    const bool iab = LMUserConsent::IsIABCompliant();
    sdk.Start({.appKey = TrimmedKey(settings.androidAppKey),
               .appIdentifier = TrimmedKey(settings.androidAppIdentifier),
               .fullConsent = iab,
               .consentString = iab ? LMUserConsent::ConsentString() : "",
               .camera = MainCamera()},
              {this, [this](bool running) {
                   // Stopped first, so the timeout can't report after this answer. The check below
                   // covers a timeout that has already reported.
                   waiting.Stop();
                   if (!IsInitializationComplete())
                       InitializationComplete(running);
               }});
}

void LMAnzu::OnDestroy() {
    Unsubscribe(InGameAdSdk::First(), this);
    LMSingleton::OnDestroy();
}

// Expects a single call, which `LMInGameAds::Start` ensures: the check turns away only calls made
// after the start has finished.
void LMAdverty::InitializeModule() {
    if (IsInitializationComplete())
        return;
    StartInitialization();
    InGameAdSdk& sdk = InGameAdSdk::Second();
    sdk.events.loaded.Add({this, [this](int id) {
                               Log(fmt::format(" Ad loaded ! Ad ID : {}", id));
                               AdLoaded(id);
                           }});
    // The id gets no further than this log line, since `AdDisplayed` takes none.
    sdk.events.displayed.Add({this, [this](int id) {
                                  Log(fmt::format("Ad Displayed ! Ad ID : {}", id));
                                  AdDisplayed();
                              }});
    sdk.events.failed.Add({this, [this](int id) {
                               LogError(fmt::format("Ad Request failed for ad ID : {}", id));
                               AdRequestFailed(id);
                           }});
    sdk.events.viewed.Add({this, [this](int id) {
                               Log(fmt::format("Impression validated for ad ID : {}", id));
                               AdImpressionValidated();
                           }});
    sdk.events.completed.Add({this, [this](int) { AdCompleted(); }});
    // Without full consent the SDK keeps to what needs no personal data.
    const bool full = LMUserConsent::HasFullConsent();
    sdk.Start({.appKey = TrimmedKey(LMAdvertySettings::settings().androidApiKey),
               .fullConsent = full,
               .consentString = LMUserConsent::IsIABCompliant() ? "" : LMUserConsent::ConsentString(),
               .camera = MainCamera()},
              {this, [this](bool running) { InitializationComplete(running); }});
}

void LMAdverty::OnDestroy() {
    Unsubscribe(InGameAdSdk::Second(), this);
    LMSingleton::OnDestroy();
}

// Unlike the other two, this module takes clicks from the SDK's own event.
void LMGadsme::InitializeModule() {
    if (IsInitializationComplete())
        return;
    StartInitialization();
    InGameAdSdk& sdk = InGameAdSdk::Third();
    sdk.events.clicked.Add({this, [this](int id) {
                                Log(fmt::format("Ad clicked! Ad ID : {}", id));
                                AdClicked();
                            }});
    sdk.events.failed.Add({this, [this](int id) {
                               LogError(fmt::format("Ad request failed! Ad ID : {}", id));
                               AdRequestFailed(id);
                           }});
    sdk.events.loaded.Add({this, [this](int id) {
                               Log(fmt::format("Ad loaded! Ad ID : {}", id));
                               AdLoaded(id);
                           }});
    // One validated view gives two reports, completion and then impression. The SDK's `completed`
    // event is not subscribed to here.
    sdk.events.viewed.Add({this, [this](int id) {
                               AdCompleted();
                               Log(fmt::format("Ad Impression validated! Ad ID : {}", id));
                               AdImpressionValidated();
                           }});
    sdk.events.displayed.Add({this, [this](int id) {
                                  Log(fmt::format("Ad displayed! Ad ID : {}", id));
                                  AdDisplayed();
                              }});
    StartGadsme({this, [this](bool running) { InitializationComplete(running); }});
}

void LMGadsme::OnGamePhaseChange(Camera* camera) {
    InGameAdSdk::Third().SetCamera(camera);
}

void LMGadsme::OnDestroy() {
    Unsubscribe(InGameAdSdk::Third(), this);
    LMSingleton::OnDestroy();
}

// A caller meets one of three cases: the answer is known and `done` hears it at once, a start is
// under way and `done` waits, or this is the first call and it starts the SDK.
void StartGadsme(Callback<bool> done) {
    GadsmeStart& start = PerRun<GadsmeStart>();
    if (start.running)
        return done.Invoke(*start.running);
    // Queued before the SDK starts, so the first caller is served even if the answer comes within
    // `Start`.
    start.waiting.Add(done);
    // `exchange` returns the old value: false for the first caller, who goes on, and true for
    // later ones, who are queued already.
    if (std::exchange(start.asked, true))
        return;
    const bool full = LMUserConsent::HasFullConsent();
    InGameAdSdk::Third().Start({.fullConsent = full,
                                .consentString = LMUserConsent::IsIABCompliant() ? LMUserConsent::ConsentString() : "",
                                .camera = MainCamera()},
                               Callback<bool>::Unowned([](bool running) {
                                   GadsmeStart& started = PerRun<GadsmeStart>();
                                   // Stored before the waiters are called, so one that calls
                                   // `StartGadsme` again is answered at once instead of joining
                                   // the queue.
                                   started.running = running;
                                   started.waiting.InvokeOnce(running);
                               }));
}

namespace LMInGameAds {

void Start() {
    struct Started {
        bool done = false;
    };
    // The local type gives this function a `PerRun` entry of its own. The flag is set before the
    // modules start, so a nested call returns at once.
    if (std::exchange(PerRun<Started>().done, true))
        return;
    LMAnzu::Instance()->InitializeModule();
    LMAdverty::Instance()->InitializeModule();
    LMGadsme::Instance()->InitializeModule();
}

} // namespace LMInGameAds

} // namespace topsix
