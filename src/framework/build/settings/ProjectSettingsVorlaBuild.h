#pragma once

#include "engine/assets/Asset.h"
#include "framework/build/BuildTypes.h"
#include "framework/build/UnifiedAndroidIos.h"

namespace topsix {

class Sprite;

/// Names, versions, icons and signing data of the phone builds. Its `version` is the game's one version.
class ProjectSettingsVorlaBuild {
public:
    enum class IncrementVersionNumberTypes { Major, Minor, Patch };

    struct LocalizedProductName {
        std::string LocaleCode = "en";
        std::string Value = "Name";

        REFLECT(LocalizedProductName, void, FIELDS(LocaleCode, Value))
    };

    static constexpr const char* buildSubPath = "Builds";

    bool setupProjectAtBuild = true;
    /// It may also hold [COMPANYNAME], [PRODUCTNAME], [BUILDNUMBER] and [BUILDTYPE].
    UnifiedAndroidIos<std::string> buildName{"[BUNDLEID]_[VERSION]_[BUILDTYPEMIN]"};
    bool buildNameHelpDisplayed = false;
    BuildTypes buildType = BuildTypes::Development;
    bool storeBuild = false;
    UnifiedAndroidIos<std::string> companyName{"Tomkin"};
    UnifiedAndroidIos<std::string> productName{"UnknownGame"};
    UnifiedAndroidIos<std::vector<LocalizedProductName>> localizedProductNames;
    UnifiedAndroidIos<std::string> bundleId{"com.example.game"};
    UnifiedAndroidIos<std::string> version{"1.0.0"};
    UnifiedAndroidIos<int> buildNumber{1};
    UnifiedAndroidIos<Ref<Sprite>> defaultIcon;
    Ref<Sprite> adaptiveBackgroundIcon;
    Ref<Sprite> adaptiveForegroundIcon;
    std::string signingTeamId;
    std::vector<std::string> skAdNetworks;
    std::string keystorePath = "Assets/VorlaTools/VorlaBuilds/keystore.keystore";
    std::string keystoreAliasName = "Brakka";
    /// The platforms that the increments apply to. A unified value follows either.
    bool incrementAndroid = true;
    bool incrementIos = true;

    /// The environment's TOPSIX_KEYSTORE_PASS and TOPSIX_KEYSTORE_ALIAS_PASS go before the asset's fields, which
    /// should stay empty since the asset is shipped.
    std::string KeystorePass() const;
    std::string KeystoreAliasPass() const;

    /// The folder for finished builds, beside the assets.
    static std::string BuildPath();
    std::string BuildNameAndroid() const { return BuildName(BuildTargets::Android); }
    std::string BuildNameIos() const { return BuildName(BuildTargets::Ios); }
    static std::string BuildTypeMin(BuildTypes buildType);

    /// Throws `std::invalid_argument`, and changes nothing, when a version is not one to three numbers.
    void IncrementVersionNumber(IncrementVersionNumberTypes incrementVersionNumberType);
    void IncrementBuildNumber();

    void Check(const Checker& check) const;

private:
    std::string BuildName(BuildTargets target) const;

    std::string keystorePass;
    std::string keystoreAliasPass;

    REFLECT(ProjectSettingsVorlaBuild, void,
            FIELDS(setupProjectAtBuild, buildName, buildNameHelpDisplayed, buildType, storeBuild, companyName,
                   productName, localizedProductNames, bundleId, version, buildNumber, defaultIcon,
                   adaptiveBackgroundIcon, adaptiveForegroundIcon, signingTeamId, skAdNetworks, keystorePath,
                   keystorePass, keystoreAliasName, keystoreAliasPass, incrementAndroid, incrementIos))
};

} // namespace topsix
