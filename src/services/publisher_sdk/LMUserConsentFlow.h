#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <vector>

namespace topsix {

class LMGDPRManager;

/// Orders the consent form against the app-tracking pre-prompt and prompt once the remote values are final, runs
/// each step when the one before it reports, and then raises the consent flow's end. App tracking does not apply on
/// this platform, so its two steps report at once.
class LMUserConsentFlow {
public:
    /// Only the first call counts.
    void SetUp(LMGDPRManager* manager);

    bool GdprBeforeAtt() const;
    bool GdprIfAttRefused() const;

private:
    using Step = std::function<void(Callback<> done)>;

    void Order();
    void Next();
    void Consent(Callback<> done);

    LMGDPRManager* manager = nullptr;
    std::vector<Step> steps;
    std::size_t next = 0;
};

} // namespace topsix
