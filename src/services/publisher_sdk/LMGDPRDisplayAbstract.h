#pragma once

#include "framework/ui/screens/Ui.h"
#include "services/publisher_sdk/LMGDPRStatus.h"

namespace topsix {

/// What every consent form has: the status that it edits, taken when it opens, and the validation that hides it and
/// hands that status back.
template <class T>
class LMGDPRDisplayAbstract : public Ui<T> {
public:
    /// Copies the current status, and shows the form.
    void OpenDisplay(const LMGDPRStatus& current, Callback<const LMGDPRStatus&> validated) {
        status = current;
        onValidated = std::move(validated);
        this->Show();
    }

protected:
    /// Hides the form and answers once.
    void Validate() {
        this->Hide();
        onValidated.InvokeOnce(status);
    }

    LMGDPRStatus status;

private:
    Callback<const LMGDPRStatus&> onValidated;
};

} // namespace topsix
