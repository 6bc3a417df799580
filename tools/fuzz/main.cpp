// Feeds the game's readers of outside data with damaged variants of real inputs, many thousands a second: the save
// records, the legacy profile, the messages of the text-input plugin and the answers and caches of the services.
// Under the sanitizers a fault is a report and an exit; without them, a reader that breaks its promise (an exception
// that escapes, a record that loads but cannot be loaded again once saved) ends the run with the input that did it.

#include "fuzz/Mutator.h"

#include "engine/assets/Describe.h"
#include "engine/assets/Reader.h"
#include "framework/core/saves/HexText.h"
#include "framework/core/saves/RecordJson.h"
#include "framework/core/saves/SaveFile.h"
#include "framework/core/saves/SaveFolder.h"
#include "framework/core/stores/StoreSave.h"
#include "framework/core/version/AppVersionSave.h"
#include "framework/localization/LocalizationSave.h"
#include "input/keyboards/mobile_input/PluginHost.h"
#include "match/legacy/NrbfStream.h"
#include "match/legacy/PlayerData.h"
#include "match/legacy/PlayerDataToSave.h"
#include "match/questions/QuestionSave.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/text_input/NativeTextInput.h"
#include "services/ads/VorlaAdvertisementSave.h"
#include "services/ads/campaign/MonetizrSave.h"
#include "services/analytics/AdjustEventSave.h"
#include "services/analytics/VorlaAnalyticsSave.h"
#include "services/geoip/GeoIpCache.h"
#include "services/geoip/IpApiJson.h"
#include "services/privacy/VorlaAppPrivacySave.h"
#include "services/publisher_sdk/LMDateText.h"
#include "services/publisher_sdk/LMRemoteConfig.h"
#include "services/publisher_sdk/LMVKRemoteConfig.h"
#include "services/remote_config/VorlaRemoteConfigCache.h"
#include "services/vendors/campaign/LocalCampaignSave.h"
#include "services/vendors/local/RemoteValuesFile.h"
#include "support/Folders.h"
#include "support/HeadlessRun.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace topsix::fuzz {
namespace {

/// What a reader did with an input that it was right to refuse or to take. A reader that logs a warning or an error
/// about the input has refused it, whatever it answers.
enum class Outcome { Taken, Refused };

/// Warnings and errors logged since the input began.
std::atomic<int> complaints = 0;

/// A reader that broke its promise, with the input.
struct Broken : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The input under way, kept where a report of the sanitizers can find it.
std::string current;
std::string currentTarget;
std::string keepFolder = ".";

void KeepCurrent() {
    const std::string path = fmt::format("{}/fuzz-failure-{}", keepFolder, currentTarget);
    std::ofstream(path, std::ios::binary) << current;
    std::cerr << "fuzz: the input is kept in " << path << '\n';
}

/// One reader of the game, with the good inputs that its variants come from.
struct Target {
    std::string name;
    std::vector<std::string> corpus;
    std::function<Outcome(const std::string& input)> read;
};

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// The data folders of played profiles, whose files seed the corpora: a long run plays them first.
std::vector<std::string> profiles;

/// The file of that name in each played profile.
std::vector<std::string> FromProfiles(const std::string& fileName) {
    std::vector<std::string> found;
    for (const std::string& folder : profiles)
        if (const std::filesystem::path path = std::filesystem::path(folder) / fileName; std::filesystem::exists(path))
            found.push_back(ReadWhole(path));
    return found;
}

/// The copies of damaged files that the records set aside, which would pile up over a long run.
void RemoveAside(const platform::Files& files, const std::string& fileName) {
    for (const auto& entry : std::filesystem::directory_iterator(files.Folder()))
        if (entry.path().filename().string().starts_with(fileName + ".unreadable"))
            std::filesystem::remove(entry.path());
}

/// A record of the game, read as the game reads it: the file of its name in the data folder, through its own `Load`.
template <class T>
void AddRecord(HeadlessRun& run, std::vector<Target>& targets, const std::string& recordName) {
    const platform::Files& files = run.Host().DataFiles();
    const std::string fileName = ConvertAsciiToHex(recordName) + std::string(SaveFile::extension);
    Target target{"save." + recordName, {}, nullptr};
    // The record as the game wrote it in this run's first start and in the played profiles, and one with the defaults.
    std::vector<std::string> written = FromProfiles(fileName);
    if (const std::optional<std::string> first = files.Read(fileName))
        written.push_back(*first);
    for (const std::string& hex : written)
        try {
            target.corpus.push_back(ConvertHexToAscii(hex));
        } catch (const DataError&) {
        }
    const Ref<T> fresh = T::Create(recordName);
    target.corpus.push_back(WriteRecord(fresh->GetType(), InstanceOf(*fresh)));

    target.read = [&files, fileName, recordName](const std::string& json) {
        // Mostly the JSON as hexadecimal, as the game writes it; sometimes the raw text, as a damaged file holds.
        const bool raw = !json.empty() && json[0] == '~';
        // A write of the last input's record must not cross this one.
        PerRun<SaveFolder>().Finish();
        // The readers log what they refuse; a hundred thousand refusals are no news, but they are counted.
        Log::PrintFrom(Log::Level::Error);
        const Log::Listener listener(
            [](Log::Level level, std::string_view) { complaints += level != Log::Level::Info; });
        RemoveAside(files, fileName);
        files.Replace(fileName, raw ? json.substr(1) : ConvertAsciiToHex(json));
        const Ref<T> record = T::Create(recordName);
        const std::string before = WriteRecord(record->GetType(), InstanceOf(*record));
        try {
            record->Load();
        } catch (const std::exception& error) {
            throw Broken(fmt::format("{}: Load threw: {}", recordName, error.what()));
        }
        // What the game holds after a load, it must be able to save and load again.
        const std::string after = WriteRecord(record->GetType(), InstanceOf(*record));
        const Ref<T> again = T::Create(recordName);
        try {
            ReadRecord(after, again->GetType(), {InstanceOf(*again)});
        } catch (const std::exception& error) {
            throw Broken(fmt::format("{}: the loaded record, saved, does not load again: {}\n{}", recordName,
                                     error.what(), after));
        }
        return after == before ? Outcome::Refused : Outcome::Taken;
    };
    targets.push_back(std::move(target));
}

std::vector<Target> SaveTargets(HeadlessRun& run) {
    std::vector<Target> targets;
    AddRecord<PlayerSave>(run, targets, PlayerSave::recordName);
    AddRecord<InGameSave>(run, targets, InGameSave::recordName);
    AddRecord<QuestionSave>(run, targets, QuestionSave::recordName);
    AddRecord<StoreSave>(run, targets, "StoreSave");
    AddRecord<AppVersionSave>(run, targets, "AppVersionSave");
    AddRecord<LocalizationSave>(run, targets, LocalizationSave::recordName);
    AddRecord<GeoIpCache>(run, targets, GeoIpCache::recordName);
    AddRecord<VorlaRemoteConfigCache>(run, targets, VorlaRemoteConfigCache::recordName);
    AddRecord<VorlaAppPrivacySave>(run, targets, VorlaAppPrivacySave::recordName);
    AddRecord<AdjustEventSave>(run, targets, AdjustEventSave::recordName);
    AddRecord<VorlaAnalyticsSave>(run, targets, VorlaAnalyticsSave::recordName);
    AddRecord<VorlaAdvertisementSave>(run, targets, VorlaAdvertisementSave::recordName);
    AddRecord<MonetizrSave>(run, targets, MonetizrSave::recordName);
    AddRecord<LocalCampaignSave>(run, targets, LocalCampaignSave::recordName);

    const platform::Files& files = run.Host().DataFiles();
    Target preferences{"save.preferences", FromProfiles(platform::Preferences::fileName), nullptr};
    preferences.corpus.push_back(files.Read(platform::Preferences::fileName).value_or("{}"));
    preferences.corpus.push_back(R"({"topsix.mobileinput.init":1,"binaryToJson":"True","language":"fr"})");
    preferences.read = [&files](const std::string& text) {
        files.Replace(platform::Preferences::fileName, text);
        platform::Preferences read(files);
        read.SetInt("fuzz", 1);
        if (!read.Save())
            throw Broken("the preferences that were read cannot be written");
        return platform::Preferences(files).GetInt("fuzz") == 1 ? Outcome::Taken
                                                                : throw Broken("the preferences written do not read");
    };
    targets.push_back(std::move(preferences));
    return targets;
}

std::vector<Target> LegacyTargets(HeadlessRun& run) {
    const platform::Files& files = run.Host().DataFiles();
    // A profile of a player of the first edition, as its binary file was found on a phone.
    Target binary{"legacy.binary", {ReadWhole(SourcePath("tests/match/legacy/player.sav"))}, nullptr};
    binary.corpus.push_back(WriteBinaryProfile(PlayerDataToSave{}));
    for (const std::string& written : FromProfiles(PlayerData::binaryFile))
        if (!written.empty())
            binary.corpus.push_back(written);
    // Read as the game reads it, from the file in the data folder, which also refuses a file too large.
    binary.read = [&files](const std::string& bytes) {
        files.Replace(PlayerData::binaryFile, bytes);
        const std::optional<PlayerDataToSave> profile = PlayerData::LoadPlayer();
        if (!profile)
            return Outcome::Refused;
        // What was read is what the game would write back, and must read again.
        try {
            if (!ReadBinaryProfile(WriteBinaryProfile(*profile)))
                throw Broken("a profile that was read does not read back once written");
        } catch (const nrbf::FormatError& error) {
            throw Broken(fmt::format("a profile that was read does not read back once written: {}", error.what()));
        }
        return Outcome::Taken;
    };

    Target json{"legacy.json", {}, nullptr};
    // The JSON file as the game writes it, of the real profile and of a fresh one.
    if (const std::optional<PlayerDataToSave> real = ReadBinaryProfile(binary.corpus.front()))
        json.corpus.push_back(WriteValue(*real).ToJson());
    json.corpus.push_back(WriteValue(PlayerDataToSave{}).ToJson());
    for (const std::string& written : FromProfiles(PlayerData::jsonFile))
        json.corpus.push_back(written);
    json.read = [&files](const std::string& text) {
        files.Replace(PlayerData::jsonFile, text);
        const std::optional<PlayerDataToSave> profile = PlayerData::LoadPlayerJson();
        if (!profile)
            return Outcome::Refused;
        try {
            (void)PlayerDataToSave::FromNode(Node::ParseJson(WriteValue(*profile).ToJson()));
        } catch (const std::exception& error) {
            throw Broken(fmt::format("a profile that was read does not read back once written: {}", error.what()));
        }
        return Outcome::Taken;
    };
    return {binary, json};
}

std::vector<Target> PluginTargets(HeadlessRun& run) {
    // A session of the native side: the game's calls, one per line, for one view or two.
    Target native{"plugin.native",
                  {"1\t{\"msg\":\"CREATE_EDIT\",\"x\":\"0\",\"y\":\"0.5\",\"width\":\"1\",\"height\":\"0.1\","
                   "\"font\":\"NanumGothic.ttf\",\"placeholder\":\"Votre nom\",\"align\":\"MiddleLeft\","
                   "\"font_size\":\"40\",\"character_limit\":12}\n"
                   "1\t{\"msg\":\"SET_FOCUS\",\"is_focus\":true}\n"
                   "1\t{\"msg\":\"SET_TEXT\",\"text\":\"Caf\\u00e9 cr\\u00e8me\"}\n"
                   "1\t{\"msg\":\"SET_SELECTION\",\"selectionStart\":2,\"selectionEnd\":4}\n"
                   "1\t{\"msg\":\"ANDROID_KEY_DOWN\",\"key\":\"a\"}\n"
                   "1\t{\"msg\":\"ANDROID_KEY_DOWN\",\"key\":\"backspace\"}\n"
                   "1\t{\"msg\":\"SET_RECT\",\"x\":\"0.1\",\"y\":\"0.2\",\"width\":\"0.8\",\"height\":\"0.05\"}\n"
                   "1\t{\"msg\":\"SET_VISIBLE\",\"is_visible\":false}\n"
                   "1\t{\"msg\":\"ANDROID_KEY_DOWN\",\"key\":\"enter\"}\n"
                   "1\t{\"msg\":\"REMOVE_EDIT\"}\n"},
                  nullptr};
    const platform::Files* fonts = &run.Host().AssetFiles();
    native.read = [fonts](const std::string& session) {
        platform::NativeTextInput input(fonts);
        input.Init();
        std::size_t start = 0;
        while (start < session.size()) {
            std::size_t end = session.find('\n', start);
            if (end == std::string::npos)
                end = session.size();
            const std::string line = session.substr(start, end - start);
            start = end + 1;
            const std::size_t tab = line.find('\t');
            int id = 0;
            if (tab != std::string::npos)
                try {
                    id = std::stoi(line.substr(0, tab));
                } catch (const std::exception&) {
                }
            try {
                input.Execute(id, tab == std::string::npos ? line : line.substr(tab + 1));
            } catch (const std::exception& error) {
                throw Broken(fmt::format("Execute threw: {}", error.what()));
            }
            for (const std::string& envelope : input.TakeMessages())
                (void)Node::ParseJson(envelope);
        }
        return Outcome::Taken;
    };
    // The game's side: the envelopes that the native side delivers, to the plugin host and on to the plugin. An input
    // that is no envelope is the message inside one.
    Target envelopes{"plugin.envelope",
                     {R"({"name":"mobileinput","data":"{\"msg\":\"KEYBOARD_ACTION\",\"show\":true,\"height\":749}"})",
                      R"({"name":"mobileinput","error":"[json.exception.parse_error.101] parse error"})",
                      R"({"msg":"TEXT_CHANGE","id":0,"text":"Caf\u00e9","selectionStart":4,"selectionEnd":4})",
                      R"({"msg":"READY","id":0})", R"({"msg":"RETURN_PRESSED","id":0})",
                      R"({"msg":"KEYBOARD_ACTION","show":false,"height":1170})"},
                     nullptr};
    SceneObject* object = run.Build("components: [Plugins.PluginHost]");
    Plugins::PluginHost* host = object->GetComponent<Plugins::PluginHost>();
    envelopes.read = [host](const std::string& input) {
        const bool whole = input.starts_with(R"({"name")");
        host->OnDataReceive(whole
                                ? input
                                : nlohmann::json{{"name", platform::NativeTextInput::pluginName}, {"data", input}}.dump(
                                      -1, ' ', false, nlohmann::json::error_handler_t::replace));
        return Outcome::Taken;
    };
    return {native, envelopes};
}

std::vector<Target> ServiceTargets(HeadlessRun& run) {
    Target geoIp{"service.geoip",
                 {R"({"status":"success","country":"France","countryCode":"FR","region":"IDF","regionName":)"
                  R"("Île-de-France","city":"Paris","zip":"75001","lat":48.8566,"lon":2.3522,"query":"192.0.2.1"})",
                  R"({"status":"success","country":"United States","countryCode":"US","region":"TX","regionName":)"
                  R"("Texas","city":"Austin","zip":"78701","county":"Travis"})",
                  R"({"status":"fail","message":"reserved range","query":"127.0.0.1"})"},
                 nullptr};
    geoIp.read = [](const std::string& body) { return IpApiJson::Read(body) ? Outcome::Taken : Outcome::Refused; };

    const platform::Files& files = run.Host().DataFiles();
    Target values{"service.remote_values",
                  {R"({"ShopActive":"True","Speed":5,"House":"fancy","DifficultyIncrease":0.25,"Gauge":false})"},
                  nullptr};
    values.read = [&files](const std::string& text) {
        files.Replace("fuzzRemoteValues.json", text);
        return ReadRemoteValuesFile(files, "fuzzRemoteValues.json").empty() ? Outcome::Refused : Outcome::Taken;
    };
    // The publisher's A/B-test service: its answer merged with the cache of the last one, and that cache itself.
    const std::string configs =
        R"({"type":"CONFIG","name":"first","params":[{"param_name":"Color","param_value":"blue"},)"
        R"({"param_name":"Speed","param_value":5}]},{"type":"CONFIG","name":"second","params":{"Color":"green"}})";
    const std::string test = fmt::format(R"({{"type":"ABTEST","name":"Faster","id":"7","status":"RUNNING",)"
                                         R"("params":{{"Speed":3}},"startTs":"{}","maturationTime":"30"}})",
                                         LMDateText::Format(run.Host().UtcNow()));
    const std::string answer = "[" + configs + "," + test + "]";
    const std::string cache = R"({"nodes":[)" + configs + "," + test + "]}";
    LMRemoteConfig::AddDefaultValue("Color", "red");
    LMRemoteConfig::AddDefaultValue("Speed", 1);
    const auto take = [&files](const std::string& cached, const std::string& body) {
        files.Replace(LMVKRemoteConfig::cacheFile, cached);
        if (!LMVKRemoteConfig::Instance()->TakeAnswer(body))
            return Outcome::Refused;
        // What it cached, the next run reads.
        if (!LMVKRemoteConfig::Instance()->TakeAnswer("[]"))
            throw Broken("the nodes that were cached cannot be read");
        return Outcome::Taken;
    };
    Target abAnswer{
        "service.ab_answer",
        {answer, "[" + configs + "]", "[" + test + R"(,{"type":"ABTEST","name":"Faster","status":"CANCELED"}])"},
        nullptr};
    abAnswer.read = [take, cache](const std::string& body) { return take(cache, body); };
    Target abCache{"service.ab_cache", {cache, "{}", R"({"nodes":[]})"}, nullptr};
    abCache.read = [take, answer](const std::string& cached) { return take(cached, answer); };
    return {geoIp, values, abAnswer, abCache};
}

/// Runs `runs` variants of the target's corpus through it. Returns the share that the reader took.
double Run(Target& target, std::size_t runs, std::uint64_t seed) {
    if (target.corpus.empty())
        throw Broken("no good input to start from");
    Mutator mutator(seed);
    currentTarget = target.name;
    std::size_t taken = 0;
    // The corpus itself first: a good input that a reader refuses is no fault, but one that breaks it is.
    for (std::size_t i = 0; i < runs + target.corpus.size(); ++i) {
        if (i < target.corpus.size())
            current = target.corpus[i];
        else
            current = mutator.Mutate(target.corpus[mutator.Below(target.corpus.size())], target.corpus);
        complaints = 0;
        try {
            if (target.read(current) == Outcome::Taken && complaints == 0)
                ++taken;
        } catch (const Broken&) {
            throw;
        } catch (const std::exception& error) {
            throw Broken(fmt::format("an exception escaped the reader: {}", error.what()));
        }
    }
    return static_cast<double>(taken) / static_cast<double>(runs + target.corpus.size());
}

} // namespace
} // namespace topsix::fuzz

int main(int argc, char** argv) {
    using namespace topsix;
    using namespace topsix::fuzz;
    CLI::App app("Feeds damaged inputs to the game's readers of saves, profiles, plugin messages and service answers.");
    std::vector<std::string> only;
    std::size_t runs = 1000;
    std::uint64_t seed = 1;
    bool list = false;
    std::string replay;
    app.add_option("readers", only, "Readers by the start of their name (save, legacy, plugin, service); all if none");
    app.add_option("--runs", runs, "Damaged inputs for each reader")->capture_default_str();
    app.add_option("--seed", seed, "The first seed")->capture_default_str();
    app.add_option("--profile", profiles, "The data folder of a played profile, whose files seed the inputs");
    app.add_flag("--list", list, "Names the readers and stops");
    app.add_option("--replay", replay, "Gives the readers this one input, as a kept failure, in place of damaged ones");
    app.add_option("--keep", keepFolder, "Where the input that broke a reader is written")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(KeepCurrent);
#endif
    HeadlessRun run;
    // The boot and the home screen write the records of a first start, which seed the corpora.
    run.Game().Start();
    run.Frames(HeadlessRun::framesPerSecond * 3);
    PerRun<SaveFolder>().Finish();
    // The readers log what they refuse; a hundred thousand refusals are no news, but they are counted.
    Log::PrintFrom(Log::Level::Error);
    const Log::Listener listener([](Log::Level level, std::string_view) { complaints += level != Log::Level::Info; });

    std::vector<Target> targets = SaveTargets(run);
    for (Target& target : LegacyTargets(run))
        targets.push_back(std::move(target));
    for (Target& target : PluginTargets(run))
        targets.push_back(std::move(target));
    for (Target& target : ServiceTargets(run))
        targets.push_back(std::move(target));

    if (list) {
        for (const Target& target : targets)
            fmt::print("{}\n", target.name);
        return 0;
    }
    int status = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Target& target = targets[i];
        if (!only.empty() && std::none_of(only.begin(), only.end(),
                                          [&](const std::string& prefix) { return target.name.starts_with(prefix); }))
            continue;
        const auto begin = std::chrono::steady_clock::now();
        if (!replay.empty()) {
            target.corpus = {ReadWhole(replay)};
            runs = 0;
        }
        try {
            const double share = Run(target, runs, seed + i);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            fmt::print("{:<32} {:>8} inputs  {:>5.1f}% taken  {:>7.1f} s\n", target.name, runs, share * 100, seconds);
        } catch (const Broken& broken) {
            fmt::print(stderr, "fuzz: {} broke: {}\n", target.name, broken.what());
            KeepCurrent();
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}
