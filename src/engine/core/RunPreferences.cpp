/*
 * Ties saving to a tracked object that PerRun hands out: a listener saves on a pause, and the
 * destructor saves once more.
 */
#include "engine/core/RunPreferences.h"

#include "engine/core/Application.h"

namespace topsix {
namespace {

struct SelfSavingPreferences : Tracked {
    SelfSavingPreferences() {
        App().onPause.Add({this, [this] { preferences.Save(); }});
    }
    ~SelfSavingPreferences() override { preferences.Save(); }

    platform::Preferences preferences{App().Host().DataFiles()};
};

} // namespace

platform::Preferences& RunPreferences() {
    return PerRun<SelfSavingPreferences>().preferences;
}

} // namespace topsix
