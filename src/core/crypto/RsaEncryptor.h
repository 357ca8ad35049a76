#pragma once

#include <string>
#include <string_view>

/// RSA with PKCS#1 v1.5 padding. Keys are XML text: `<RSAKeyValue>` holding `Modulus`, `Exponent` and, in a private
/// key, `P`, `Q`, `DP`, `DQ`, `InverseQ` and `D`, each in Base64. Every failure throws.
namespace Yoln::RsaEncryptor {

struct Keys {
    std::string PrivateKey;  ///< the whole pair, as XML
    std::string PublicKeyPem;
};

/// A new 1024-bit pair.
Keys GenerateKey();
/// One block: at most the key's size less 11 bytes.
std::string Encrypt(std::string_view data, std::string_view publicKey);
/// One or more whole blocks.
std::string Decrypt(std::string_view data, std::string_view privateKey);

/// As X.509 SubjectPublicKeyInfo, and as PKCS#1 RSAPrivateKey.
std::string ExportPublicKeyToPEMFormat(std::string_view csp);
std::string ExportPrivateKey(std::string_view csp);

/// Append a DER INTEGER, and a DER length.
void EncodeIntegerBigEndian(std::string& writer, std::string_view value, bool forceUnsigned = true);
void EncodeLength(std::string& writer, int length);

}  // namespace Yoln::RsaEncryptor
