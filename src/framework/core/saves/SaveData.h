#pragma once

#include "engine/assets/Assets.h"

namespace topsix {

class SaveSystem;

/// The part of `SaveData` that does not depend on the class.
class SaveDataBase : public Asset {
public:
    /// Takes the fields as they are now and returns; the file is written in the background, and at the latest when
    /// the game pauses or quits.
    virtual void Save();
    /// Sets the fields that the file names. A missing or unreadable file changes nothing.
    virtual void Load();
    virtual void Unload();
    /// Removes the file. The fields keep their values.
    virtual void Delete();

    void DebugSave() { Save(); }
    /// Puts the fields back to their defaults, without saving.
    void DebugReset();

protected:
    /// Names the record, and so its file.
    void Attach(std::string name);

    /// Null in a record that was not made by `Create` or `Duplicate`, which then keeps nothing.
    std::shared_ptr<SaveSystem> saveSystem;
};

/// A record that is kept between runs, in a file of its own: `class PlayerSave : public SaveData<PlayerSave>`. What is
/// kept is the fields of its `REFLECT`, and the class must be in the list of types. The fields hold plain values, since
/// `Save` copies them and another thread writes the copy out. Failures are logged, never thrown.
template <class T>
class SaveData : public SaveDataBase {
public:
    /// A record with the default values. It does not read the file.
    static Ref<T> Create(std::string name) { return Named(std::make_shared<T>(), std::move(name)); }
    static Ref<T> CreateAndLoad(std::string name) {
        Ref<T> record = Create(std::move(name));
        record->Load();
        return record;
    }
    static Ref<T> Duplicate(const T& original, std::string name) {
        return Named(Assets::CopyOf(original), std::move(name));
    }

private:
    static Ref<T> Named(Ref<T> record, std::string name) {
        static_cast<SaveData&>(*record).Attach(std::move(name));
        return record;
    }
};

} // namespace topsix
