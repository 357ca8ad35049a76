#pragma once

#include <string>
#include <string_view>

namespace Yoln::Md5Encryptor {

/// The digest as 32 lower-case hexadecimal digits.
std::string Encrypt(std::string_view bytes);
/// Replaces each segment, lower-cased, by its digest. A trailing '/' stays, after the digest of the empty segment.
std::string EncryptPath(std::string_view path);

}  // namespace Yoln::Md5Encryptor
