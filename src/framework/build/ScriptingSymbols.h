#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace topsix {

class ProjectSettings;

/// A build define symbol that a module of the framework stands for. An automatic one is defined whenever its module
/// is in the project; the others follow a switch of the project settings: an analytics back-end, the build type or
/// an SDK's integration.
struct ScriptingSymbol {
    /// The class that declares it.
    std::string_view carrier;
    std::string_view define;
    bool automatic;
};

/// All that the framework declares, by carrier.
std::span<const ScriptingSymbol> DeclaredScriptingSymbols();

/// What a build with these settings defines: the automatic symbols in declared order, then those whose switch is on:
/// the analytics back-ends, the build type and the SDKs that are wanted and integrated, in the order of the settings.
std::vector<std::string> ScriptingSymbols(const ProjectSettings& settings);

} // namespace topsix
