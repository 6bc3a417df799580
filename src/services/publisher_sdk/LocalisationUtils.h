#pragma once

#include "engine/core/Callback.h"
#include "services/publisher_sdk/LMGDPRStatus.h"

#include <string_view>

namespace topsix {

/// Where the player is, as the consent flow asks it of a location service of its own.
namespace LocalisationUtils {

/// Asks the service of `LMCustomGDPRSettings` and calls back once, in a later frame, with the country code and the
/// region; both are empty when the request fails or when the settings give no address, in which case nothing is
/// asked. The request ends with `owner`.
void GetLocalisationCode(const Tracked* owner, Callback<const LMLocation&> callback);

/// Whether a consent form is due there: a country under the GDPR, or California.
bool isGDPRApplied(const LMLocation& location);

} // namespace LocalisationUtils

} // namespace topsix
