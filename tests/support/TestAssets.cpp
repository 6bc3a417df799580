/*
 * Provides each YAML file found under the test folder as an asset, with its text.
 */
#include "support/TestAssets.h"

#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "support/Folders.h"

namespace topsix {

void ProvideTestAssets() {
    constexpr std::string_view extension = ".yaml";
    const platform::Files files(SourcePath("tests/assets"));
    // A file x/y.yaml is provided as x/y.
    for (const std::string& name : files.List("", true))
        if (name.ends_with(extension))
            Assets::Provide(name.substr(0, name.size() - extension.size()), *files.Read(name));
}

} // namespace topsix
