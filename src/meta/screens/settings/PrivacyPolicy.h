#pragma once

namespace topsix {

/// Opens `Settings.privacyPolicyAddress` in the browser: a web address as it is, and otherwise the page of that name
/// among the shipped assets, by its file address. False when the device does not open it.
bool OpenPrivacyPolicy();

} // namespace topsix
