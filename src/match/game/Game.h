#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

class InGameSave;
class LocalizationSave;
class PlayerSave;

/// Owns the player's records for the whole run.
class Game : public Singleton<Game> {
public:
    // Null until `LoadRecords`, and never replaced after it.
    Ref<PlayerSave> playerSave;
    Ref<InGameSave> inGameSave;
    Ref<LocalizationSave> localizationSave;

    /// Loads the records and sets the locale. Call it once.
    void LoadRecords();
    /// Applies the language that the player chose, or else the device's.
    void DetectLanguage();

    REFLECT(Game, Singleton)
};

} // namespace topsix
