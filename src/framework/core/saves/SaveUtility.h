#pragma once

namespace topsix::SaveUtility {

/// Waits until every save asked for so far is on the disk, or has failed. Pausing and quitting do this themselves.
void FinishWrites();

/// Deletes every save file, with the copies kept aside. Records in memory keep their values. Throws `FileError`.
void ResetAllSaves();

} // namespace topsix::SaveUtility
