/*
 * Builds the token and digest that sign a request. `Sign` forms the token first, since
 * `SignedText` includes it, and then keys `HmacSha256Hex` with the credential. Time and nonce come
 * from the caller, so equal arguments give an equal signature.
 */
#include "services/publisher_sdk/LMApiSigning.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace topsix::LMApiSigning {

std::string SignedText(std::string_view method, std::string_view path, std::string_view token,
                       std::string_view deviceId) {
    // The order and the final line break are part of the signed bytes; changing either changes
    // every digest.
    return fmt::format("{}\n{}\n{}\n{}\n", method, path, token, deviceId);
}

std::string HmacSha256Hex(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty key is still a key to HMAC; a null pointer with length 0 is what OpenSSL takes for it.
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &length);
    std::string hex;
    hex.reserve(length * 2);
    // Two digits per byte, zero-padded: a byte of 10 becomes "0a". SHA-256's 32 bytes thus always
    // give 64 digits.
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

Signature Sign(std::string_view apiKey, std::string_view credential, std::string_view method, std::string_view path,
               std::string_view deviceId, long long unixSeconds, std::string_view nonce) {
    Signature signature;
    // For key "k", time 100 and nonce "n" the token is "k:100:n".
    signature.token = fmt::format("{}:{}:{}", apiKey, unixSeconds, nonce);
    signature.digest = HmacSha256Hex(credential, SignedText(method, path, signature.token, deviceId));
    return signature;
}

} // namespace topsix::LMApiSigning
