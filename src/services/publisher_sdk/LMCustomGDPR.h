#pragma once

#include "framework/core/tasks/TaskSequence.h"
#include "services/publisher_sdk/LMGDPRStatus.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

class GdprCustom;
class LMGDPRManager;
class LMUserConsentFlow;

/// The consent module that shows the game's own form. It asks where the player is, and shows the form where a law
/// asks for consent and no full answer is stored. Where the place stays unknown, an earlier answer stands; without
/// one nothing is granted for the run and nothing is kept, so the next run asks again. A form due at the start waits
/// for the end of a match under way, so that it never lands over a round the player is answering.
class LMCustomGDPR : public LMSingleton<LMCustomGDPR>, public LMModuleTemplate {
public:
    /// The value of "GdprType" that picks this module.
    static constexpr int moduleType = 0;

    LMCustomGDPR() : LMModuleTemplate("CustomGDPR", "LMCustomGDPR") {}

    /// The consent step of a start. It completes the manager, once, whatever happens.
    void Run(LMGDPRManager& manager, const LMUserConsentFlow& flow);

private:
    void OnLocation(const LMLocation& location);
    /// The first form whose `RemoteConfigValue` is "GdprDisplay", else the first of all; empty without any.
    Handle<GdprCustom> Display() const;
    void ShowForm();
    /// At once between matches; else once the match under way has ended.
    void ShowFormBetweenMatches();
    void OnValidated(const LMGDPRStatus& answer);
    void Finish();

    Handle<LMGDPRManager> manager;
    bool subscribedToShow = false;
    TaskSequence waitForMatchEnd;

    REFLECT(LMCustomGDPR, Singleton)
};

} // namespace topsix
