#include "framework/core/saves/SaveSystem.h"

#include "framework/core/saves/RecordJson.h"
#include "framework/core/saves/SaveFolder.h"

namespace topsix {
namespace {

/// The record's JSON, as hexadecimal text in a file of the data folder.
class SaveSystemPersistentDataPathHexJSON : public SaveSystem {
public:
    explicit SaveSystemPersistentDataPathHexJSON(Asset& data) : data(data), fileName(data.AssetName()) {}

    void Save() override {
        try {
            // A copy of the fields is quick to take; the JSON of it is made on the writer's thread. A record holds
            // plain values only, so the copy shares nothing with what the game goes on to change.
            const Type& type = data.GetType();
            const std::shared_ptr<Object> snapshot(type.create());
            type.Copy(InstanceOf(*snapshot), InstanceOf(data), {});
            File().Write([&type, snapshot] { return WriteRecord(type, InstanceOf(*snapshot)); });
        } catch (const std::exception& error) {
            File().LogFailure("writing", error);
        }
        // The process may be ended at any moment from here on.
        if (App().IsPaused() || App().HasQuit())
            File().Finish();
    }

    void Load() override {
        File().Read([this](const std::string& json) {
            const Type& type = data.GetType();
            // Tried on a blank record first, so that a fault half way through changes nothing.
            const std::unique_ptr<Object> trial(type.create());
            ReadRecord(json, type, {InstanceOf(*trial), InstanceOf(data)});
        });
    }

    void Unload() override {}
    void Delete() override { File().Delete(); }

private:
    SaveFile& File() const { return PerRun<SaveFolder>().FileOf(fileName); }

    Asset& data;
    std::string fileName;
};

} // namespace

std::unique_ptr<SaveSystem> SaveSystem::Create(Asset& data) {
    return std::make_unique<SaveSystemPersistentDataPathHexJSON>(data);
}

} // namespace topsix
