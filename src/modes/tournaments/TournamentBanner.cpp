/*
 * Fills a banner from a tournament definition and keeps it current. The definition comes from
 * SetTournamentData or, on enabling, from the current tournament. UpdateBannerContent rewrites the
 * whole banner from it and is also what the place lookup and the language change call, so it must
 * work at any moment, even with no definition.
 */
#include "modes/tournaments/TournamentBanner.h"

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TextTools.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/localization/elements/ElementString.h"
#include "match/game/Settings.h"
#include "modes/tournaments/Tournament.h"
#include "modes/tournaments/TournamentManager.h"
#include "services/geoip/GeoIp.h"

namespace topsix {

void TournamentBanner::SetTournamentData(const TournamentData& data) {
    tournamentData = data;
    UpdateBannerContent();
}

void TournamentBanner::OnEnable() {
    // A current tournament replaces a definition that was set before enabling; without one, the
    // earlier definition stays.
    if (getCurrentTournamentAtEnable)
        if (const Handle<TournamentManager> manager = TournamentManager::Existing();
            manager && manager->CurrentTournament())
            tournamentData = manager->CurrentTournament()->tournamentData;
    GeoIp::WhenSetOrUpdate().Subscribe({this, &TournamentBanner::UpdateBannerContent});
    Localization::Instance()->AddOnLocalChanged({this, &TournamentBanner::OnLocalChanged}, true);
}

void TournamentBanner::OnDisable() {
    // Both subscriptions of OnEnable are undone, so that a disabled banner is not called and
    // enabling it again does not subscribe it twice.
    GeoIp::WhenSetOrUpdate().Unsubscribe({this, &TournamentBanner::UpdateBannerContent});
    Localization::Instance()->RemoveOnLocalChanged({this, &TournamentBanner::OnLocalChanged});
    // After this the banner needs a current tournament at the next enabling, or a new
    // SetTournamentData, before its content changes again.
    tournamentData.reset();
}

void TournamentBanner::UpdateBannerContent() {
    if (!tournamentData)
        return;
    const TournamentData& data = *tournamentData;
    if (tournamentIconImage && data.iconSprite)
        tournamentIconImage->sprite = data.iconSprite;
    if (tournamentCupImage && data.cupSprite)
        tournamentCupImage->sprite = data.cupSprite;

    const Handle<GeoIp> geoIp = GeoIp::Instance();
    std::string name;
    // True while the name is one of our own texts. The world's name sets it in any case, since it
    // does not come from the lookup.
    bool localized = !geoIp->GeoLocalized();
    // Before the lookup has started, the place is the locale's default name.
    const auto place = [](const std::string& found, const Ref<ElementString>& fallback) {
        // With neither a found name nor a default the name stays empty.
        return found.empty() && fallback ? fallback->GetCurrent() : found;
    };
    switch (data.nameType) {
    case TournamentData::NameTypes::City: name = place(geoIp->City(), geoIp->cityDefault); break;
    case TournamentData::NameTypes::County: name = place(geoIp->County(), geoIp->countyDefault); break;
    case TournamentData::NameTypes::Region: name = place(geoIp->Region(), geoIp->regionDefault); break;
    case TournamentData::NameTypes::Country: name = place(geoIp->Country(), geoIp->countryDefault); break;
    case TournamentData::NameTypes::World:
        name = worldElementString ? FixSerializationIssues(worldElementString->GetCurrent()) : "";
        localized = true;
        break;
    }
    // A place from the lookup is drawn as it comes; only our own texts follow the locale's direction.
    const Ref<ElementBool>& arabic = Settings::Instance()->arabicYes;
    const bool rightToLeft = arabic && arabic->GetCurrent();
    if (tournamentNameText) {
        // In an Arabic locale a city from the lookup is not set right to left, while the world's
        // name and the step below are.
        tournamentNameText->SetRightToLeft(localized && rightToLeft);
        tournamentNameText->SetText(ToLocalUpper(name));
    }

    const Ref<ElementString>& step = data.stepType == TournamentData::StepTypes::Final       ? finalElementString
                                     : data.stepType == TournamentData::StepTypes::SemiFinal ? semiFinalElementString
                                                                                             : qualifierElementString;
    if (tournamentTypeText && step) {
        tournamentTypeText->SetRightToLeft(rightToLeft);
        tournamentTypeText->SetText(FixSerializationIssues(step->GetCurrent()));
    }
}

} // namespace topsix
