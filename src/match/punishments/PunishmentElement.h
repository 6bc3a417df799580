#pragma once

#include "engine/scene/Template.h"
#include "framework/core/stores/ElementSaveable.h"

namespace topsix {
class Sprite;
}

namespace topsix::Punishments {

class Punishment;

/// A punishment's state in the library's record.
struct PunishmentElementSave {
    int numberOfUsed = 0;

    REFLECT(PunishmentElementSave, void, FIELDS(numberOfUsed))
};

/// One punishment of the library: its icon on the reel, the name it has in analytics, and the template that plays it.
class PunishmentElement : public ElementSaveable<PunishmentElementSave> {
public:
    int NumberOfUsed() const { return numberOfUsed; }
    const std::string& AnalyticsName() const { return analyticsName; }
    const Ref<Sprite>& Icon() const { return icon; }
    const Template<Punishments::Punishment>& Punishment() const { return punishment; }

    /// Does not save: the library does.
    void IncrementNumberOfUsed() { ++numberOfUsed; }

protected:
    void FromElementSave(const PunishmentElementSave* save) override;
    PunishmentElementSave ToElementSave() const override { return {numberOfUsed}; }

private:
    int numberOfUsed = 0;
    std::string analyticsName;
    Ref<Sprite> icon;
    Template<Punishments::Punishment> punishment;

    REFLECT(PunishmentElement, ElementSaveable, FIELDS(analyticsName, icon, punishment))
};

} // namespace topsix::Punishments
