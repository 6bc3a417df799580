/*
 * Picks a weighted random variant for each key from a generator seeded once per instance. The
 * values are delivered before `FetchRemoteConfig` returns, with no network involved.
 */
#include "services/remote_config/backends/BackendInApp.h"

#include "engine/core/Application.h"
#include "engine/core/Utf.h"
#include "services/sdk/DeviceUniqueIdentifier.h"

namespace topsix {

BackendInApp::BackendInApp(std::vector<RemoteConfig<>*> remoteConfigs) : Backend(std::move(remoteConfigs)) {
    // The identifier separates devices that start at the same moment, and the time separates the
    // starts of one device.
    const std::string seedText = DeviceUniqueIdentifier() + std::to_string(App().Host().LocalNow());
    random.seed(static_cast<std::uint32_t>(Hash(seedText)));
}

std::int32_t BackendInApp::Hash(std::string_view text) {
    std::uint32_t h1 = 5381, h2 = 5381;
    const std::u16string units = ToUtf16(text);
    // Units at even positions feed h1 and those at odd positions h2, up to the end or a zero unit.
    // Unsigned arithmetic lets overflow wrap. For "a", h1 becomes 177573 ^ 97 = 177604 and h2
    // stays 5381.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0)
            break;
        h2 = (h2 * 33) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

const Variante* BackendInApp::Choose(const std::vector<Variante>& variantes, std::int32_t r) {
    if (variantes.empty())
        return nullptr;
    float total = 0;
    for (const Variante& variante : variantes)
        total += variante.weight;
    // Weights 1 and 3 with r = 2^30 give a threshold of 4 * 0.5 = 2; the running sums are 1 and 4,
    // so the second variant wins. If all weights are zero, the first one does.
    const float threshold = total * static_cast<float>(r * (1.0 / 2147483648.0));
    float sum = 0;
    for (const Variante& variante : variantes) {
        sum += variante.weight;
        if (threshold <= sum)
            return &variante;
    }
    return &variantes.back();
}

std::int32_t BackendInApp::Next() {
    // The remainder lies between 0 and 2147483646, so the cast cannot turn it negative.
    return static_cast<std::int32_t>(random() % 2147483647u);
}

void BackendInApp::FetchRemoteConfig() {
    // The draw is made before the list is looked at, so a key without variants still uses up a
    // number, but keeps its value.
    for (RemoteConfig<>* key : remoteConfigs)
        if (const Variante* chosen = Choose(key->GetRemoteConfigDefinition()->variantes, Next()))
            key->SetFromFetch(chosen->value);
}

} // namespace topsix
