#pragma once

#include "services/publisher_sdk/LMGDPRStatus.h"

#include <string>

namespace topsix {

struct LMGDPRCallbacks;
struct LMModuleCallbacks;
class LMInitializedEvent;

/// The player's consent, as the publisher SDK's consent manager holds it.
namespace LMUserConsent {

const LMGDPRStatus& GdprStatus();
/// Whether a consent string is held.
bool IsIABCompliant();
const std::string& ConsentString();
/// App tracking compliant, and advertising and age accepted.
bool HasFullConsent();
LMGDPRCallbacks& GDPRCallbacks();
LMModuleCallbacks& ATTCallbacks();
LMModuleCallbacks& ATTPrePopupCallbacks();
const LMLocation& Location();
/// Shows the consent form again.
void ShowGDPR();
/// Nothing to show on this platform.
void ShowATT();
/// Raised once the whole consent flow is done.
LMInitializedEvent& OnComplete();

} // namespace LMUserConsent

} // namespace topsix
