/*
 * Gives each enum value its name as text. The switches have no default label, so a compiler can
 * warn when a new value is not handled; the fallback values leave the switch and share the last
 * return with any number outside the enum.
 */
#include "services/privacy/PrivacyTypes.h"

namespace topsix {

std::string_view NameOf(PrivacyTypes type) {
    switch (type) {
    case PrivacyTypes::None: return "None";
    case PrivacyTypes::Gdpr: return "Gdpr";
    case PrivacyTypes::Ccpa: return "Ccpa";
    case PrivacyTypes::Undefined: break;
    }
    return "Undefined";
}

std::string_view NameOf(AuthorizationTrackingStatus status) {
    switch (status) {
    case AuthorizationTrackingStatus::NotDetermined: return "NotDetermined";
    case AuthorizationTrackingStatus::Restricted: return "Restricted";
    case AuthorizationTrackingStatus::Denied: return "Denied";
    case AuthorizationTrackingStatus::Authorized: return "Authorized";
    case AuthorizationTrackingStatus::Unavailable: break;
    }
    return "Unavailable";
}

} // namespace topsix
