#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace topsix {

class Sprite;

/// One tournament of a list: its kind, how banners name it, and what winning it pays.
class TournamentData {
public:
    enum class Types { Tutorial = 0, Default = 1 };
    REFLECT_NESTED_ENUM(Types, Tutorial, Default)
    /// Where the name comes from: the player's place of that kind, or the world's localized name.
    enum class NameTypes { City = 0, County = 1, Region = 2, Country = 3, World = 4 };
    REFLECT_NESTED_ENUM(NameTypes, City, County, Region, Country, World)
    enum class StepTypes { Qualifier = 0, SemiFinal = 1, Final = 2 };
    REFLECT_NESTED_ENUM(StepTypes, Qualifier, SemiFinal, Final)

    Types type = Types::Default;
    NameTypes nameType = NameTypes::City;
    StepTypes stepType = StepTypes::Qualifier;
    Ref<Sprite> iconSprite;
    Ref<Sprite> cupSprite;
    Color cupColor{1, 1, 1, 1};
    /// A bracket with this shows the round's tutorial in the first round of its first match.
    bool displayTuto = false;
    /// The share of the bracket's field that wears special skins.
    float specialSkinPercent = 1;
    int prizeMoney = 500;
    int prizePuzzle = 1;

    /// With no puzzle in progress no piece can be paid, and the extra coins stand in for it.
    int PrizeMoney() const;
    int PrizePuzzle() const;

    void Check(const Checker& check) const;

    REFLECT(TournamentData, void,
            FIELDS(type, nameType, stepType, iconSprite, cupSprite, cupColor, displayTuto, specialSkinPercent,
                   prizeMoney, prizePuzzle))
};

} // namespace topsix
