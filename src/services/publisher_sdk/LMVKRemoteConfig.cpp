/*
 * Fetches the remote values from the service and merges them with a cache on disk. Initialize
 * sends one signed request and polls it with a routine; OnAnswer or Fail then ends the module. A
 * good answer is merged into the cached nodes by TakeAnswer, applied to the manager's values and
 * written back, while a failure applies the cache as it stands. On both ways the values are
 * applied before completion is reported, so listeners read the final ones. The A/B test is kept
 * apart from the configurations, because a player stays in a test until it matures or is
 * cancelled.
 */
#include "services/publisher_sdk/LMVKRemoteConfig.h"

#include "engine/core/Application.h"
#include "framework/build/ProjectSettings.h"
#include "framework/core/utils/Guid.h"
#include "platform/Log.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/LMApiSigning.h"
#include "services/publisher_sdk/LMDateText.h"
#include "services/publisher_sdk/LMMainSettings.h"
#include "services/publisher_sdk/LMRemoteConfigManager.h"
#include "services/sdk/DeviceUniqueIdentifier.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace topsix {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* canceled = "CANCELED";
constexpr const char* abTestType = "ABTEST";

/// The nodes of the cache or of an answer, split by their type. The nodes of other types are dropped.
struct Nodes {
    std::vector<Json> configs;
    // At most one test is kept, running or cancelled.
    std::optional<Json> abTest;
};

// A missing field and one that is not a string both give an empty text, so callers can compare
// without checking first.
std::string Field(const Json& node, const char* field) {
    const auto found = node.find(field);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool IsCanceled(const Json& test) {
    return Field(test, "status") == canceled;
}

/// A number or a numeric text; absent otherwise.
std::optional<double> Number(const Json& node, const char* field) {
    const auto found = node.find(field);
    if (found == node.end())
        return std::nullopt;
    if (found->is_number())
        return found->get<double>();
    if (found->is_string()) {
        const std::string text = found->get<std::string>();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The conversion must reach the end of the text: "7" and "0.5" are numbers, "7d" is not.
        // An empty text needs its own test, as there the end is also the start.
        if (!text.empty() && end == text.c_str() + text.size())
            return value;
    }
    return std::nullopt;
}

/// A list of node objects; anything else is none.
std::optional<std::vector<Json>> NodeList(const Json& list) {
    if (!list.is_array())
        return std::nullopt;
    std::vector<Json> nodes;
    for (const Json& node : list) {
        // One element that is not an object refuses the whole list, not just that element.
        if (!node.is_object())
            return std::nullopt;
        nodes.push_back(node);
    }
    return nodes;
}

Nodes Split(const std::vector<Json>& list) {
    Nodes nodes;
    std::vector<Json> tests;
    for (const Json& node : list) {
        if (Field(node, "type") == abTestType)
            tests.push_back(node);
        else if (Field(node, "type") == "CONFIG")
            nodes.configs.push_back(node);
    }
    // A test that has ended does not stand for the answer while another one runs.
    const auto running = std::find_if(tests.begin(), tests.end(), [](const Json& test) { return !IsCanceled(test); });
    // With a cancelled test A followed by a running test B, B is taken; with cancelled ones alone,
    // the first is, so that the cancellation can still be seen by the caller.
    if (running != tests.end())
        nodes.abTest = *running;
    else if (!tests.empty())
        nodes.abTest = tests.front();
    return nodes;
}

/// A damaged cache counts as empty.
std::vector<Json> ReadCache(const platform::Files& files) {
    try {
        const std::optional<std::string> text = files.Read(LMVKRemoteConfig::cacheFile);
        if (!text)
            return {};
        const Json cache = Json::parse(*text);
        if (cache.is_object() && cache.contains("nodes"))
            if (std::optional<std::vector<Json>> nodes = NodeList(cache["nodes"]))
                return *nodes;
        // An empty object is what Initialize writes into a new cache, so it gives no warning.
        if (!cache.is_object() || !cache.empty())
            Log::Warning("[LM VK RemoteConfig] The cache holds no list of nodes; it counts as empty");
    } catch (const std::exception& error) {
        Log::Warning("[LM VK RemoteConfig] The cache can't be read, and counts as empty: {}", error.what());
    }
    return {};
}

// Writes the same "nodes" list that ReadCache expects, with the configurations in their order,
// since that order decides which one prevails.
void WriteCache(const platform::Files& files, const Nodes& nodes) {
    Json list = Json::array();
    for (const Json& node : nodes.configs)
        list.push_back(node);
    if (nodes.abTest)
        list.push_back(*nodes.abTest);
    try {
        // A failed write costs only the next start its cache; the values of this run are applied
        // already.
        files.Replace(LMVKRemoteConfig::cacheFile, Json{{"nodes", list}}.dump());
    } catch (const platform::FileError& error) {
        Log::Warning("[LM VK RemoteConfig] The cache could not be written: {}", error.what());
    }
}

/// Not cancelled, and still maturing: now is before its start plus its maturation time in days.
bool IsValid(const std::optional<Json>& test, platform::Ticks now) {
    if (!test || IsCanceled(*test))
        return false;
    // A test whose start can't be read counts as over, which lets a received one take its place.
    const std::optional<platform::Ticks> start = LMDateText::Parse(Field(*test, "startTs"));
    if (!start)
        return false;
    const double days = Number(*test, "maturationTime").value_or(LMVKRemoteConfig::defaultMaturationDays);
    // Compared as doubles, so parts of a day count: with a maturation time of 2, a test begun 36
    // hours ago is valid, and one begun exactly 48 hours ago is not.
    return static_cast<double>(now - *start) < days * static_cast<double>(platform::ticksPerDay);
}

// Gives the form in which the defaults are kept: true becomes "True" and 3 becomes "3". A string
// is taken as it is, because dump would put quotes around it.
std::string ValueText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    return value.dump();
}

/// Each parameter of the node whose name has a default takes its value.
void ApplyNode(const Json& node, LMRemoteConfigManager& manager) {
    // A name that no module registered is ignored, so defaults must be added before the answer or
    // the cache is applied.
    const auto set = [&manager](const std::string& name, const Json& value) {
        if (const auto found = manager.values.find(name); found != manager.values.end())
            found->second = ValueText(value);
    };
    // Two shapes are read: an object such as {"speed": 3}, and a list of objects such as
    // {"param_name": "speed", "param_value": 3}. Both set "speed" to "3".
    const auto params = node.find("params");
    if (params == node.end())
        return;
    if (params->is_object())
        for (const auto& [name, value] : params->items())
            set(name, value);
    else if (params->is_array())
        for (const Json& param : *params)
            if (param.is_object() && param.contains("param_value"))
                set(Field(param, "param_name"), param["param_value"]);
}

/// Configuration nodes in the reverse of their order, so that the earliest prevails; a running test last, over all.
void Apply(const Nodes& nodes) {
    LMRemoteConfigManager& manager = *LMRemoteConfigManager::Instance();
    // If the first and the second node both set a key, the second is written first and the first
    // then overwrites it.
    for (auto node = nodes.configs.rbegin(); node != nodes.configs.rend(); ++node)
        ApplyNode(*node, manager);
    // Maturation is not looked at here: a test past its time stays in force until an answer
    // replaces or cancels it. A cancelled test gives no values, and both of its texts in the
    // manager become empty.
    const bool inForce = nodes.abTest && !IsCanceled(*nodes.abTest);
    if (inForce)
        ApplyNode(*nodes.abTest, manager);
    manager.currentABTest = inForce ? Field(*nodes.abTest, "name") : std::string();
    manager.currentABTestId = inForce ? Field(*nodes.abTest, "id") : std::string();
}

std::string BundleIdentifier() {
    const Handle<ProjectSettings> settings = ProjectSettings::Instance();
    return settings ? settings->vorlaBuild.bundleId.Value() : std::string();
}

std::string AppBuild() {
    const Handle<ProjectSettings> settings = ProjectSettings::Instance();
    return settings ? settings->vorlaBuild.version.Value() : std::string();
}

} // namespace

void LMVKRemoteConfig::Initialize() {
    if (std::exchange(initialized, true))
        return;
    StartInitialization();
    const LMVKRemoteConfigSettings& settings = LMVKRemoteConfigSettings::settings();
    const platform::Files& files = App().Host().DataFiles();
    const std::string path = pathPrefix + BundleIdentifier();
    // Failing to make the cache is only a warning; ReadCache copes with a file that isn't there.
    try {
        if (!files.Exists(cacheFile))
            files.Replace(cacheFile, "{}");
    } catch (const platform::FileError& error) {
        LogWarning(fmt::format("The cache could not be made: {}", error.what()));
    }

    const bool test = settings.testEnvironment;
    LMAnalytics::NewDesignEvent("RuntimeEnvironment", {{"testEnvironment", test ? "True" : "False"}});
    const std::string deviceId = test ? testDeviceId : DeviceUniqueIdentifier();
    // Whole seconds since the Unix epoch; the division drops the fraction.
    const long long unixSeconds = (App().Host().UtcNow() - platform::unixEpochTicks) / platform::ticksPerSecond;
    std::string nonce = NewGuid();
    std::erase(nonce, '-');
    // The path and the device id given to the signature are the same variables that the request
    // sends below; change them in both places together.
    const LMApiSigning::Signature signature = LMApiSigning::Sign(
        LMMainSettings::settings().ApiKey, settings.signingCredential, "GET", path, deviceId, unixSeconds, nonce);
    const platform::HttpHeaders headers{{"Content-Type", "application/json"},
                                        {"User-Agent", "Desktop"},
                                        {"Authorization", signature.Header()},
                                        {"x-device-id", deviceId},
                                        {"x-app-build", AppBuild()}};
    for (const auto& [name, value] : headers)
        // The signature would let anyone who reads the log ask as this game until it expires.
        Log(fmt::format("{} : {}", name, name == "Authorization" ? "HMAC (not shown)" : value));

    if (settings.serviceAddress.empty()) {
        // No address, no request: the module ends as without a network, a frame later as a failed request would.
        waiting = Routine::Start(this, [this] {
            Fail("no address of the service is set");
            return false;
        });
        return;
    }
    // The time and the size of the answer are bounded by the settings. The routine below looks at
    // the request again until it is done, and handles the result once.
    request = PerRun<platform::HttpClient>().Get(
        settings.serviceAddress + path,
        {.seconds = settings.timeout, .maxBodyBytes = static_cast<std::size_t>(settings.maxAnswerBytes)}, headers);
    waiting = Routine::Start(this, [this] {
        if (!request.IsDone())
            return true;
        OnAnswer(request.Result());
        return false;
    });
}

void LMVKRemoteConfig::OnAnswer(const platform::HttpResult& result) {
    // An incomplete request has no status to judge, so this comes before the check for 200 to 299.
    if (!result.completed)
        return Fail(result.error);
    if (result.status < 200 || result.status >= 300)
        return Fail(fmt::format("the service answered with status {}", result.status));
    if (!TakeAnswer(result.body))
        return Fail("the answer is no list of nodes");
    Log::Info("[Remote Config] Fetch OK");
    // An empty key is only logged: the answer has been taken by now, and the module still
    // completes with success.
    if (LMMainSettings::settings().ApiKey.empty())
        LogError("Varnock's API Key is missing in LMMainSettings.");
    InitializationComplete(true);
}

bool LMVKRemoteConfig::TakeAnswer(const std::string& body) {
    std::optional<std::vector<Json>> answer;
    try {
        // A body that can't be parsed leaves the answer unset, just as a body that is no list
        // does, so one check below covers both and the cache stays untouched.
        answer = NodeList(Json::parse(body));
    } catch (const std::exception&) {
    }
    if (!answer)
        return false;

    LMAnalytics::NewDesignEvent("RemoteConfigResponseRecived");
    const platform::Files& files = App().Host().DataFiles();
    Nodes cached = Split(ReadCache(files));
    const Nodes received = Split(*answer);

    for (const Json& node : received.configs) {
        // A configuration of the same name is replaced in its place and so keeps its rank; a new
        // one goes to the end, where it yields to the others. Cached A, B and received B, C give
        // A, the new B, C. Cached configurations that the answer leaves out remain.
        const auto same = std::find_if(cached.configs.begin(), cached.configs.end(),
                                       [&](const Json& old) { return Field(old, "name") == Field(node, "name"); });
        if (same != cached.configs.end())
            *same = node;
        else
            cached.configs.push_back(node);
    }

    const platform::Ticks now = App().Host().UtcNow();
    if (!received.abTest) {
        Log("Response doesn't contain any A/B Test");
    } else {
        // Looks through the whole answer, because Split keeps a single test and prefers a running
        // one: if the answer cancels the cached test A and also offers B, only this search sees
        // that A has ended.
        const bool cancelsCached = cached.abTest && std::any_of(answer->begin(), answer->end(), [&](const Json& node) {
                                       return Field(node, "type") == abTestType && IsCanceled(node) &&
                                              Field(node, "name") == Field(*cached.abTest, "name");
                                   });
        // A cached test that is still valid keeps the player, whatever other test the answer
        // offers. If the answer holds just the cancelled form of the cached test, that form is
        // stored, and Apply then puts no test in force.
        if (!IsValid(cached.abTest, now) || cancelsCached) {
            Json test = *received.abTest;
            // The maturation time counts from the moment this installation takes the test, not
            // from a start in the answer; IsValid reads this field at later starts.
            test["startTs"] = LMDateText::Format(now);
            Log("Attribution changed with new A/B Test : " + Field(test, "name"));
            LMAnalytics::NewDesignEvent(
                LMAnalytics::CreateEventId({"RemoteConfigCohort", Field(test, "id"), Field(test, "name")}));
            cached.abTest = std::move(test);
        }
    }

    // Applied from the merged nodes, not from the answer alone, so configurations known only from
    // the cache count too.
    Apply(cached);
    WriteCache(files, cached);
    return true;
}

void LMVKRemoteConfig::Fail(const std::string& reason) {
    Log::Info("[Remote Config] Fetch KO");
    LogWarning(reason);
    // The cached values, with the cached test if it isn't cancelled, stand in for the answer; with
    // an empty cache the registered defaults remain. The cache itself is not rewritten.
    Apply(Split(ReadCache(App().Host().DataFiles())));
    InitializationComplete(false);
}

} // namespace topsix
