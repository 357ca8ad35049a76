/*
 * Runs AES and DES through one OpenSSL routine, Transform, which takes the cipher and the
 * direction as arguments. The AES functions check the key and let exceptions out, while the DES
 * ones go through a wrapper that turns an exception into a log line and nullopt. The default key
 * and vector come from GameConfig, and callers pass them in themselves.
 */
#include "core/crypto/BlockCiphers.h"

#include <openssl/evp.h>

#include "core/Prelude.h"
#include "core/crypto/OpenSsl.h"
#include "core/settings/GameConfig.h"

namespace Yoln {
namespace {

using namespace OpenSsl;

enum class Direction { Decrypt, Encrypt };

std::string Transform(const EVP_CIPHER* cipher, Direction direction, std::string_view data, std::string_view key) {
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can lengthen the output: 16 bytes encrypted with AES become 32, since a full input
    // block still gets a block of padding.
    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), nullptr, direction == Direction::Encrypt));
    Check(EVP_CipherUpdate(context.get(), Out(result), &body, In(data), static_cast<int>(data.size())));
    // Writes the last block behind the body. When decrypting, it also checks the padding, so a
    // cut-off text throws here.
    Check(EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail));
    result.resize(body + tail);
    return result;
}

std::optional<std::string> Des(Direction direction, std::string_view data, std::string_view key) {
    constexpr std::size_t kDesKeySize = 8;
    try {
        // Checked inside the try, so a wrong length is answered like a failed decryption.
        if (key.size() != kDesKeySize) throw std::invalid_argument("a DES key has 8 bytes");
        // Triple DES under one repeated key is plain DES, and needs no legacy provider.
        return Transform(EVP_des_ede3_ecb(), direction, data, fmt::format("{0}{0}{0}", key));
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return std::nullopt;
    }
}

}  // namespace

const std::string& AesEncryptor::AesKey() {
    return GameConfig::Instance().AesKey;
}

std::string AesEncryptor::GetAesKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("Aes密钥不能为空");
    // OpenSSL gets a bare pointer and reads 16 bytes from it, so the length has to be settled
    // before the call.
    if (key.size() != keySize) throw std::invalid_argument("key.length != keySize");
    return std::string(key);
}

std::string AesEncryptor::Encrypt(std::string_view data, std::string_view key) {
    return Transform(EVP_aes_128_ecb(), Direction::Encrypt, data, GetAesKey(key));
}

std::string AesEncryptor::Decrypt(std::string_view data, std::string_view key) {
    return Transform(EVP_aes_128_ecb(), Direction::Decrypt, data, GetAesKey(key));
}

const std::string& DesEncryptor::RgbIV() {
    return GameConfig::Instance().RgbIV;
}

std::optional<std::string> DesEncryptor::Encrypt(std::string_view data, std::string_view desrgbKey, std::string_view) {
    return Des(Direction::Encrypt, data, desrgbKey);
}

std::optional<std::string> DesEncryptor::Decrypt(std::string_view data, std::string_view desrgbKey, std::string_view) {
    return Des(Direction::Decrypt, data, desrgbKey);
}

}  // namespace Yoln
