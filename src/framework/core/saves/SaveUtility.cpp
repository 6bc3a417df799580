/*
 * Drains the run's `SaveFolder` and clears the save files from the data folder.
 */
#include "framework/core/saves/SaveUtility.h"

#include "framework/core/saves/SaveFolder.h"

namespace topsix::SaveUtility {

void FinishWrites() {
    PerRun<SaveFolder>().Finish();
}

void ResetAllSaves() {
    // A write still pending could otherwise put its file back after the removal.
    FinishWrites();
    const platform::Files& files = App().Host().DataFiles();
    for (const std::string& name : files.List())
        if (name.find(SaveFile::extension) != name.npos)
            files.Remove(name);
}

} // namespace topsix::SaveUtility
