#include "match/matches/MatchStage.h"

#include "input/keyboards/KeyboardManager.h"

namespace topsix::Matches {

void MatchStage::WhenKeyboardTotallyOpened(Callback<> done) {
    if (topsix::ManagedKeyboard* keyboard = KeyboardManager::Instance()->ManagedKeyboard())
        keyboard->WhenTotallyOpened(done);
    else
        done.Invoke();
}

} // namespace topsix::Matches
