#pragma once

#include <string_view>

/// Ways to tell whether an outside SDK is in the project. Classes and namespaces are looked for in the list of types.
namespace topsix::SdkPresence {

/// Whether a class lies in exactly that namespace, written with points.
bool NamespaceExist(std::string_view name);
/// Whether a class has that name, in any namespace.
bool ClassExist(std::string_view name);
/// A running game has none of the project's folders.
inline bool FolderExist(std::string_view /*path*/) {
    return false;
}

} // namespace topsix::SdkPresence
