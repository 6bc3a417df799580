/*
 * Carries the consent step from the manager's call to its completion. `Run` either ends at once or
 * asks for the player's place; `OnLocation` then settles consent without a form or opens one, and
 * `OnValidated` takes the answer. Paths that end the step apply any status they settle before
 * `Finish`, so that whoever waits for the manager finds it in place. The form can also be opened
 * later through the manager's `OnShow`, after completion.
 */
#include "services/publisher_sdk/LMCustomGDPR.h"

#include "match/matches/MatchManager.h"
#include "platform/Log.h"
#include "services/privacy/GdprCustom.h"
#include "services/publisher_sdk/LMGDPRManager.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LMUserConsentFlow.h"
#include "services/publisher_sdk/LocalisationUtils.h"

#include <fmt/format.h>

namespace topsix {
namespace {

bool MatchUnderWay() {
    // Without a match manager no match can be under way, so the form need not wait.
    const Handle<Matches::MatchManager> matches = Matches::MatchManager::Existing();
    return matches && matches->CurrentMatch();
}

} // namespace

void LMCustomGDPR::Run(LMGDPRManager& given, const LMUserConsentFlow& flow) {
    manager = &given;
    // Subscribed once, and ahead of the early returns, so `OnShow` can open the form later even
    // when this start needs none.
    if (!std::exchange(subscribedToShow, true))
        given.gdprCallbacks.OnShow.Add({this, &LMCustomGDPR::ShowForm});
    const int type = LMRemoteConfig::GetIntValue("GdprType");
    if (type != moduleType) {
        Log(fmt::format("GDPPR config is set to {} = No {}", type, ModuleName()));
        return Finish();
    }
    // All three flags must be false to skip the form; any one that is true lets the run go on to
    // the lookup.
    if (!flow.GdprBeforeAtt() && !flow.GdprIfAttRefused() && !given.isATTCompliant) {
        Log("ATT refused : GDPR refused automatically");
        return Finish();
    }
    StartInitialization();
    Log("Fetching localization...");
    LocalisationUtils::GetLocalisationCode(this, {this, &LMCustomGDPR::OnLocation});
}

void LMCustomGDPR::OnLocation(const LMLocation& location) {
    if (!manager)
        return;
    if (location.countryCode.empty())
        Log("Couldn't retrieve localisation code !");
    else
        Log(fmt::format("Localisation found : {{{} ; {}}}", location.countryCode, location.region));
    manager->location = location;

    if (location.countryCode.empty()) {
        // An earlier answer stands; without one nothing is granted, and nothing is kept for the next run.
        if (manager->isGDPRAlreadyAnswered)
            manager->ApplyStatus(manager->status, LMConsentSource::Stored);
        else
            manager->ApplyStatus({false, false, false}, LMConsentSource::Unknown);
        return Finish();
    }
    // Only a full acceptance spares the player the form. Someone who accepted analytics but
    // refused advertising is asked again at the next start where the law applies.
    if (manager->isGDPRAlreadyAnswered && manager->status.IsFullyAccepted()) {
        Log("GDPR already responded - Accepted ");
        manager->ApplyStatus(manager->status, LMConsentSource::Stored);
        return Finish();
    }
    if (LocalisationUtils::isGDPRApplied(location))
        return ShowFormBetweenMatches();
    Log("No need for GDPR");
    manager->ApplyStatus(LMGDPRStatus::FullyAccepted(), LMConsentSource::NotApplied);
    Finish();
}

Handle<GdprCustom> LMCustomGDPR::Display() const {
    const int wanted = LMRemoteConfig::GetIntValue("GdprDisplay");
    Handle<GdprCustom> first;
    for (const auto& [name, form] : GdprCustom::Instances()) {
        if (!form)
            continue;
        // An exact match wins wherever it stands in the list; `first` is only the fallback, and
        // stays empty when there is no live form.
        if (form->RemoteConfigValue == wanted)
            return form;
        if (!first)
            first = form;
    }
    if (first)
        topsix::Log::Warning("No consent form shows for display {}; the first one does", wanted);
    return first;
}

void LMCustomGDPR::ShowForm() {
    const Handle<GdprCustom> form = Display();
    if (!form || !manager) {
        // A run without a form is a run without an answer.
        LogError("No consent form to show");
        // During the start the manager must still be completed, or the flow would wait for an
        // answer that cannot come. Once it is complete, a failed request to show the form is only
        // logged.
        if (manager && !manager->IsInitializationComplete()) {
            if (!manager->isGDPRAlreadyAnswered)
                manager->ApplyStatus({false, false, false}, LMConsentSource::Unknown);
            Finish();
        }
        return;
    }
    // The form receives the current status along with the callback that takes the new answer.
    form->Open(manager->status, {this, &LMCustomGDPR::OnValidated});
}

void LMCustomGDPR::ShowFormBetweenMatches() {
    if (!MatchUnderWay())
        return ShowForm();
    Log("A match is under way: the form waits for its end");
    // Drops an earlier wait, so that two requests during one match do not open the form twice.
    waitForMatchEnd.Destroy();
    waitForMatchEnd = TaskSequence(this);
    // `ShowForm` picks the form only when the match has ended, so it uses the forms and the
    // "GdprDisplay" value of that moment.
    waitForMatchEnd.AddWaitCondition([] { return !MatchUnderWay(); }).AddTask([this] { ShowForm(); }).Start();
}

void LMCustomGDPR::OnValidated(const LMGDPRStatus& answer) {
    if (!manager)
        return;
    manager->ApplyStatus(answer, LMConsentSource::Form);
    // A change made later in the run, from the privacy page, is kept at once.
    if (manager->IsInitializationComplete())
        manager->StoreAnswer();
    else
        Finish();
}

void LMCustomGDPR::Finish() {
    // The module completes before its manager. Each is checked on its own, so calling this again
    // completes neither twice.
    if (!IsInitializationComplete())
        InitializationComplete(true);
    if (manager && !manager->IsInitializationComplete())
        manager->InitializationComplete(true);
}

} // namespace topsix
