#include "match/matches/MatchStage.h"

#include "input/keyboards/KeyboardManager.h"

namespace topsix::Matches {

void MatchStage::WhenKeyboardTotallyOpened(Callback<> done) {
    // The manager lives in the game's scene, not in every run.
    const Handle<KeyboardManager> manager = KeyboardManager::Instance();
    if (topsix::ManagedKeyboard* keyboard = manager ? manager->ManagedKeyboard() : nullptr)
        keyboard->WhenTotallyOpened(done);
    else
        done.Invoke();
}

} // namespace topsix::Matches
