#pragma once

#include "engine/core/TypeName.h"
#include "framework/core/singletons/Singleton.h"
#include "platform/Log.h"

#include <mutex>

namespace topsix {

/// How the publisher SDK reaches its modules: the one in the scenes, else a new one on an object of its own that
/// outlives scene loads.
template <class T>
class LMSingleton : public Singleton<T> {
public:
    /// Empty once the game has quit.
    static Handle<T> Instance() {
        static std::mutex mutex;
        const std::lock_guard lock(mutex);
        if (Handle<T> existing = Singleton<T>::Existing())
            return existing;
        Handle<T> made = Singleton<T>::Instance();
        if (made)
            Log::Info("[LMSingleton] An instance of {} has been created.", TypeName(typeid(T)));
        return made;
    }
};

} // namespace topsix
