#pragma once

#include "engine/core/Application.h"
#include "framework/core/saves/SaveFile.h"

#include <map>

namespace topsix {

/// The run's save files. Records of one name share a file, so their writes never cross.
class SaveFolder : public Tracked {
public:
    SaveFolder() {
        App().onPause.Add({this, &SaveFolder::Finish});
        App().onQuit.Add({this, &SaveFolder::Finish});
    }

    SaveFile& FileOf(const std::string& recordName) {
        return files.try_emplace(recordName, App().Host().DataFiles(), recordName).first->second;
    }

    void Finish() {
        for (auto& [name, file] : files)
            file.Finish();
    }

private:
    std::map<std::string, SaveFile> files;
};

} // namespace topsix
