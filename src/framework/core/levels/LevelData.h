#pragma once

#include "framework/core/levels/Level.h"

namespace topsix {

/// Describes a level that can be loaded. The loader works on a copy, which the level and its key belong to.
class LevelData : public Asset {
public:
    static constexpr const char* defaultKey = "_default";

    /// Null until the level is in place, and after it is unloaded.
    Level* GetLevel() const { return level; }
    const std::string& Key() const { return key; }

    /// Short for the loader's operations.
    void LoadLevel(Callback<Level*> callback = {}) const { LoadLevel(defaultKey, std::move(callback)); }
    void LoadLevel(const std::string& underKey, Callback<Level*> callback = {}) const;
    void UnloadLevel(const Callback<>& callback = {}) const;

protected:
    /// Begins to make the level's objects. Once the level should have woken up, call `GiveUpUnlessClaimed`.
    virtual void CreateLevel() = 0;
    /// Runs on the level's first frame, and leaves all its objects under the loader's.
    virtual void Arrange(Level&) {}
    /// Names the source in messages.
    virtual std::string Describe() const = 0;

    /// When no level has woken up for this load, logs that, frees the key and the queue, and returns true.
    bool GiveUpUnlessClaimed();

private:
    friend class Level;
    friend class LevelQueue;
    friend class VorlaLevel;

    void Receive(Level& arrived);
    void Unload();

    std::string key;
    Handle<Level> level;
    Callback<Level*> onLoaded;
    bool loaded = false;
    bool unloaded = false;

    REFLECT(LevelData, Asset)
};

} // namespace topsix
