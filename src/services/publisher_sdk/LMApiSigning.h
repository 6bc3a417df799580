#pragma once

#include <string>
#include <string_view>

namespace topsix {

/// How a request to the publisher's services proves which game sends it. The token names the game's key, the time
/// and a single-use text; the digest is HMAC-SHA256 over the request, keyed with the credential that the publisher
/// gives each game. docs/publisher-services.md tells the service's side.
namespace LMApiSigning {

struct Signature {
    /// "<api key>:<unix seconds>:<nonce>".
    std::string token;
    /// Lower-case hexadecimal, 64 digits.
    std::string digest;

    /// "HMAC <token> <digest>", the value of the "Authorization" header.
    std::string Header() const { return "HMAC " + token + " " + digest; }
};

/// The text that is signed: the method, the path, the token and the device id, each followed by a line break.
std::string SignedText(std::string_view method, std::string_view path, std::string_view token,
                       std::string_view deviceId);
/// HMAC-SHA256 of the text under the key, in lower-case hexadecimal.
std::string HmacSha256Hex(std::string_view key, std::string_view text);
Signature Sign(std::string_view apiKey, std::string_view credential, std::string_view method, std::string_view path,
               std::string_view deviceId, long long unixSeconds, std::string_view nonce);

} // namespace LMApiSigning

} // namespace topsix
