#include "engine/assets/Describe.h"
#include "engine/core/Application.h"
#include "engine/core/RunPreferences.h"
#include "match/legacy/NrbfStream.h"
#include "match/legacy/PlayerData.h"
#include "match/legacy/PlayerDataToSave.h"
#include "platform/Log.h"

namespace topsix {
namespace {

/// Far above any real profile, whose thousand questions take some 40 KB; and little enough that whatever a file
/// holds takes little memory.
constexpr std::uint64_t maxFileSize = 256 << 10;

const platform::Files& DataFiles() {
    return App().Host().DataFiles();
}

/// Empty when the file is missing. Throws `FileError`, also for a file too large to be a profile.
std::optional<std::string> ReadLegacyFile(const char* name) {
    if (DataFiles().Size(name) > maxFileSize)
        throw platform::FileError("larger than any profile");
    return DataFiles().Read(name);
}

/// As the record files say it: the fixed text, then why.
void LogFailure(std::string_view action, const char* name, const std::exception& error) {
    Log::Error("Error {} the file \"{}\"", action, name);
    Log::Warning("{}: {}", name, error.what());
}

} // namespace

void PlayerData::Load() {
    const bool binary = !RunPreferences().Has(binaryToJsonKey);
    if (const std::optional<PlayerDataToSave> record = binary ? LoadPlayer() : LoadPlayerJson()) {
        record->CopyTo(*this);
        if (randomSkinPrice == 0)
            randomSkinPrice = randomSkinPriceStep;
        keys = std::clamp(keys, 0, maxKeys);
    }
    // The preference leads to the JSON file from now on, so it is set only once that file is there: else an
    // interrupted migration would find nothing the next time.
    if (binary && SavePlayer(*this)) {
        RunPreferences().SetString(binaryToJsonKey, "True");
        RunPreferences().Save();
    }
}

std::optional<PlayerDataToSave> PlayerData::LoadPlayerJson() {
    try {
        const std::optional<std::string> json = ReadLegacyFile(jsonFile);
        if (!json)
            return std::nullopt;
        return PlayerDataToSave::FromNode(Node::ParseJson(*json));
    } catch (const std::exception& error) {
        LogFailure("reading", jsonFile, error);
        return std::nullopt;
    }
}

std::optional<PlayerDataToSave> PlayerData::LoadPlayer() {
    try {
        // An empty binary file counts as none; an empty JSON file is damaged, and logged as such.
        const std::optional<std::string> bytes = ReadLegacyFile(binaryFile);
        if (!bytes || bytes->empty()) {
            Log::Info("Save file not found in {}", DataFiles().PathOf(binaryFile));
            return std::nullopt;
        }
        return ReadBinaryProfile(*bytes);
    } catch (const std::exception& error) {
        // Nothing to be done about it: the player starts afresh.
        Log::Warning("{} cannot be read: {}", binaryFile, error.what());
        return std::nullopt;
    }
}

bool PlayerData::SavePlayer(const PlayerData& playerData) {
    try {
        DataFiles().Replace(jsonFile, WriteValue(PlayerDataToSave::From(playerData)).ToJson());
        return true;
    } catch (const std::exception& error) {
        LogFailure("writing", jsonFile, error);
        return false;
    }
}

bool PlayerData::SavePlayerBinary(const PlayerData& playerData) {
    try {
        DataFiles().Replace(binaryFile, WriteBinaryProfile(PlayerDataToSave::From(playerData)));
        return true;
    } catch (const std::exception& error) {
        LogFailure("writing", binaryFile, error);
        return false;
    }
}

void PlayerData::ClearPlayerPrefUpdate() {
    RunPreferences().Delete(binaryToJsonKey);
    RunPreferences().Save();
}

} // namespace topsix
