/*
 * Turns the body of an answer into an `IpApiJson`, or into nothing when it does not parse, is no
 * object or lacks a country code. A `DataError` from the parser stays inside, so the caller
 * handles one kind of failure.
 */
#include "services/geoip/IpApiJson.h"

#include "engine/assets/Node.h"

namespace topsix {
namespace {

std::string TextOf(const Node& answer, std::string_view key) {
    const Node* value = answer.Find(key);
    return value && value->IsScalar() ? value->Text() : std::string();
}

} // namespace

std::optional<IpApiJson> IpApiJson::Read(std::string_view body) {
    Node answer;
    try {
        answer = Node::ParseJson(body);
    } catch (const DataError&) {
        return std::nullopt;
    }
    // A list or a bare number can be valid JSON too, but has no keys to look up.
    if (!answer.IsMap())
        return std::nullopt;
    IpApiJson read{
        .country = TextOf(answer, "country"),
        .countryCode = TextOf(answer, "countryCode"),
        .regionName = TextOf(answer, "regionName"),
        .region = TextOf(answer, "region"),
        .city = TextOf(answer, "city"),
        .zip = TextOf(answer, "zip"),
    };
    // The code alone decides: without a city the answer still counts, with an empty city.
    if (read.countryCode.empty())
        return std::nullopt;
    return read;
}

} // namespace topsix
