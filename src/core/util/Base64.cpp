/*
 * Converts bytes to Base64 and back through OpenSSL's block functions, which share one helper for
 * buffer and result.
 */
#include "core/util/Base64.h"

#include <openssl/evp.h>

namespace Yoln {
namespace {

std::optional<std::string> Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input) {
    // Encoding needs four characters for each started group of three bytes, and a final zero: 4
    // bytes need 8 + 1 = 9, and 4 / 3 * 4 + 5 = 9.
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int length = convert(reinterpret_cast<unsigned char*>(output.data()),
                               reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    return length < 0 ? std::nullopt : std::optional(output.substr(0, length));
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    return *Convert(EVP_EncodeBlock, bytes);
}

std::optional<std::string> FromBase64(std::string_view text) {
    auto bytes = Convert(EVP_DecodeBlock, text);
    // The decoder counts the padding as zero bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "TQ==" decodes to three bytes, of which only the first is data.
    if (bytes && bytes->size() >= padding) bytes->erase(bytes->size() - padding);
    return bytes;
}

}  // namespace Yoln
