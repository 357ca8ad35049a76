#pragma once

#include <optional>
#include <string>
#include <string_view>

// Both ciphers work in ECB mode with PKCS#7 padding. Data and keys are bytes; a text key is its UTF-8.
namespace Yoln {

/// AES-128. A bad key throws `std::invalid_argument`, and corrupt data `std::runtime_error`.
namespace AesEncryptor {

inline constexpr std::size_t keySize = 16;

/// The build's default key, for callers to pass in.
const std::string& AesKey();
/// The key, checked.
std::string GetAesKey(std::string_view key);
std::string Encrypt(std::string_view data, std::string_view key);
std::string Decrypt(std::string_view data, std::string_view key);

}  // namespace AesEncryptor

/// DES. A failure is logged and answers nothing. The vector has no effect in this mode.
namespace DesEncryptor {

/// The build's default vector, for callers to pass in.
const std::string& RgbIV();
std::optional<std::string> Encrypt(std::string_view data, std::string_view desrgbKey, std::string_view desrgbIV = {});
std::optional<std::string> Decrypt(std::string_view data, std::string_view desrgbKey, std::string_view desrgbIV = {});

}  // namespace DesEncryptor
}  // namespace Yoln
