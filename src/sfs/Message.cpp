#include "sfs/Message.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>

namespace Yoln::Sfs {

std::string_view ToString(DisconnectReason reason) {
    constexpr std::array<std::string_view, 5> kNames{"idle", "kick", "ban", "manual", "unknown"};
    return kNames.at(static_cast<std::size_t>(reason));
}

std::string PasswordDigest(std::string_view token, std::string_view password) {
    if (password.empty()) return {};
    const std::string salted = fmt::format("{}{}", token, password);
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Yoln::Sfs
