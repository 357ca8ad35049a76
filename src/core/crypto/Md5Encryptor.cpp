/*
 * Hashes bytes with MD5 and builds hashed paths from it, segment by segment, so that the folder
 * structure stays.
 */
#include "core/crypto/Md5Encryptor.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "core/crypto/OpenSsl.h"
#include "core/util/Strings.h"

namespace Yoln::Md5Encryptor {

std::string Encrypt(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    OpenSsl::Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string EncryptPath(std::string_view path) {
    // An empty path counts as one empty segment and gives one digest.
    std::vector<std::string> segments = path.empty() ? std::vector<std::string>(1) : Split(path, '/');
    for (std::string& segment : segments) {
        // Taking unsigned char matters: tolower is undefined for negative values, which bytes
        // above 127 may be as plain char.
        std::ranges::transform(segment, segment.begin(), [](unsigned char c) { return std::tolower(c); });
        segment = Encrypt(segment);
    }
    return fmt::format("{}{}", fmt::join(segments, "/"), path.ends_with('/') ? "/" : "");
}

}  // namespace Yoln::Md5Encryptor
