#pragma once

#include "engine/assets/Reflect.h"

#include <string_view>

namespace topsix {

/// Which data-protection law applies to the player. `Undefined` when the place could not be known.
enum class PrivacyTypes { Undefined, None, Gdpr, Ccpa };
REFLECT_ENUM(PrivacyTypes, Undefined, None, Gdpr, Ccpa)

/// The app-tracking status of another platform; here it is always `Unavailable`.
enum class AuthorizationTrackingStatus { Unavailable, NotDetermined, Restricted, Denied, Authorized };
REFLECT_ENUM(AuthorizationTrackingStatus, Unavailable, NotDetermined, Restricted, Denied, Authorized)

std::string_view NameOf(PrivacyTypes type);
std::string_view NameOf(AuthorizationTrackingStatus status);

} // namespace topsix
