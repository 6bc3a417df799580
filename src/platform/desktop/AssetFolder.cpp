/*
 * Tries two folders in a fixed order and takes the first that contains `settings`, so assets
 * beside the program win over installed ones.
 */
#include "platform/desktop/AssetFolder.h"

#include "platform/Files.h"
#include "platform/desktop/StartError.h"

#include <SDL.h>
#include <fmt/core.h>

#include <filesystem>

namespace topsix::platform {

std::string FindAssetFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path programFolder = base ? base.get() : ".";
    const std::string beside = programFolder / "assets";
    // With the program in /usr/bin this gives /usr/share/topsix/assets; normalising removes the
    // ".." and keeps the error text readable.
    const std::string installed = (programFolder / "../share/topsix/assets").lexically_normal();
    for (const std::string& folder : {beside, installed})
        if (Files(folder).Exists("settings"))
            return folder;
    throw StartError(fmt::format("cannot find the assets in {} or {}", beside, installed));
}

} // namespace topsix::platform
