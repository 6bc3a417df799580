#pragma once

namespace topsix {

/// How a `Singleton` class behaves. A class that wants other than the defaults declares its own:
///
///     static constexpr SingletonAttribute singletonAttribute{.autoCreate =
///     SingletonAttribute::AutoCreateMode::Disable};
struct SingletonAttribute {
    enum class DontDestroyOnLoadMode { Enable, Disable };
    enum class MultipleInstanceMode { Replace, Ignore };
    enum class AutoCreateMode { Enable, Disable };
    enum class DestroyMode { Component, Object };

    DontDestroyOnLoadMode dontDestroyOnLoad = DontDestroyOnLoadMode::Enable;
    /// Whether a second instance takes the place of the first or is itself destroyed.
    MultipleInstanceMode multipleInstance = MultipleInstanceMode::Ignore;
    AutoCreateMode autoCreate = AutoCreateMode::Enable;
    /// What is destroyed when an instance has to go.
    DestroyMode destroy = DestroyMode::Object;
};

} // namespace topsix
