/*
 * Plays one visit as a task sequence that shows the room, waits for its finish callback, hides the
 * band and the room and then invokes `done`, or invokes `done` at once when there is no room.
 */
#include "meta/screens/chestroom/ChestroomVisit.h"

#include "framework/core/tasks/TaskSequence.h"
#include "meta/screens/chestroom/MenuChestroom.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"

namespace topsix::Uis::MenuChestrooms {

void VisitChestroom(const Tracked* owner, Callback<> done) {
    const Handle<MenuChestroom> room = MenuChestroom::Instance();
    const Handle<MenuCurrency> band = MenuCurrency::Instance();
    if (!room)
        return done.Invoke();
    if (band && !band->IsShownOrAlmost())
        band->Show(MenuCurrency::DisplayModes::Money, false);
    if (const Handle<BackgroundBlackDefault> black = BackgroundBlackDefault::Instance())
        black->ShowBackground();
    TaskSequence(owner)
        .AddTaskCondition([room](TaskCondition& step) {
            // The callback is in place before the room can be used.
            room->SetOnFinishCallback(step.Condition());
            room->Show();
        })
        // The band and the room leave together.
        .AddTaskCondition([room, band](TaskCondition& step) {
            // Each hide gets its own condition from the same step, so `done` waits for both, or
            // for the room alone without a band.
            if (band)
                band->Hide(step.Condition());
            room->Hide(step.Condition());
        })
        .AddTask([done] { done.Invoke(); })
        .Start();
}

} // namespace topsix::Uis::MenuChestrooms
