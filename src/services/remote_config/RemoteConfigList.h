#pragma once

#include "services/remote_config/RemoteConfig.h"

namespace topsix {

/// The game's remote keys, made in this order, which is also their order in the registry. Each needs a definition
/// in the project settings.
class RemoteConfigList {
public:
    const RemoteConfig<int>& SkinReworked() const { return skinReworked; }
    const RemoteConfig<int>& UnlockScenery() const { return unlockScenery; }
    const RemoteConfig<int>& QuestionData() const { return questionData; }
    const RemoteConfig<int>& InGameSave() const { return inGameSave; }
    const RemoteConfig<int>& OguryGdprCcpa() const { return oguryGdprCcpa; }
    const RemoteConfig<bool>& FastSkipMenu2() const { return fastSkipMenu2; }
    const RemoteConfig<bool>& SkinOfferAtStart2() const { return skinOfferAtStart2; }
    const RemoteConfig<bool>& SkipQuestion2() const { return skipQuestion2; }
    const RemoteConfig<bool>& SkipQuestionTuto2() const { return skipQuestionTuto2; }
    const RemoteConfig<int>& SkipQuestionAt2() const { return skipQuestionAt2; }
    const RemoteConfig<bool>& MonetizrEnabled() const { return monetizrEnabled; }
    const RemoteConfig<bool>& MonetizrPopup() const { return monetizrPopup; }
    const RemoteConfig<int>& MonetizrPopupHours() const { return monetizrPopupHours; }
    const RemoteConfig<int>& MonetizrPopupEvery() const { return monetizrPopupEvery; }

    /// The time scale of intros is divided by this, and the bracket's animation lasts this much longer.
    static constexpr float fastMenuFactor = 0.75f;

    /// The resume offer after a video that was cut off.
    bool InGameSaveEnabled() const { return inGameSave.Value() == 1; }
    float FastMenuFactor() const { return fastSkipMenu2.Value() ? fastMenuFactor : 1; }

private:
    RemoteConfig<int> skinReworked{"skinReworked"};
    RemoteConfig<int> unlockScenery{"unlockScenery"};
    RemoteConfig<int> questionData{"questionData"};
    RemoteConfig<int> inGameSave{"inGameSave"};
    RemoteConfig<int> oguryGdprCcpa{"oguryGdprCcpa"};
    RemoteConfig<bool> fastSkipMenu2{"fastSkipMenu2"};
    RemoteConfig<bool> skinOfferAtStart2{"skinOfferAtStart2"};
    RemoteConfig<bool> skipQuestion2{"skipQuestion2"};
    RemoteConfig<bool> skipQuestionTuto2{"skipQuestionTuto2"};
    RemoteConfig<int> skipQuestionAt2{"skipQuestionAt2"};
    RemoteConfig<bool> monetizrEnabled{"monetizrEnabled"};
    RemoteConfig<bool> monetizrPopup{"monetizrPopup"};
    RemoteConfig<int> monetizrPopupHours{"monetizrPopupHours"};
    RemoteConfig<int> monetizrPopupEvery{"monetizrPopupEvery"};
};

} // namespace topsix
