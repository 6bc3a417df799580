#pragma once

#include "engine/scene/Component.h"
#include "modes/tournaments/TournamentData.h"

#include <optional>

namespace topsix {

class ElementString;
class Image;
class Label;

/// A tournament's icon, cup, name and step. The name is the player's own place of the tournament's kind, shown as the
/// lookup gives it, or the world's localized name; both upper-cased.
class TournamentBanner : public Component {
public:
    bool getCurrentTournamentAtEnable = true;
    Handle<Image> tournamentIconImage, tournamentCupImage;
    Handle<Label> tournamentNameText, tournamentTypeText;
    Ref<ElementString> worldElementString, qualifierElementString, semiFinalElementString, finalElementString;

    void SetTournamentData(const TournamentData& data);
    /// Without a definition the content stays as it was.
    void UpdateBannerContent();
    void OnLocalChanged(int) { UpdateBannerContent(); }

    void OnEnable() override;
    void OnDisable() override;

    REFLECT(TournamentBanner, Component,
            FIELDS(getCurrentTournamentAtEnable, tournamentIconImage, tournamentCupImage, tournamentNameText,
                   tournamentTypeText, worldElementString, qualifierElementString, semiFinalElementString,
                   finalElementString))

private:
    std::optional<TournamentData> tournamentData;
};

} // namespace topsix
