/*
 * Converts RSA keys between XML text, OpenSSL key objects and PEM, and encrypts or decrypts blocks
 * with them. Keys travel as XML between calls: each operation parses the text into a fresh key
 * through ReadKey and frees it when done. WriteKey goes the other way, and both walk the table
 * kKeyParts, so a part added there is read and written alike. OpenSSL failures become exceptions
 * through Check and Own.
 */
#include "core/crypto/RsaEncryptor.h"

#include <fmt/core.h>
#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <vector>

#include "core/crypto/OpenSsl.h"
#include "core/util/Base64.h"

namespace Yoln::RsaEncryptor {
namespace {

using namespace OpenSsl;

constexpr std::size_t kKeyBits = 1024;

struct KeyPart {
    const char* element;
    const char* parameter;
    /// Its written size is the modulus's divided by this; 0 for no padding.
    int sizeDivisor;
};

// WriteKey emits the elements in this order. With a 1024-bit key, Modulus and D take 128 bytes,
// and the parts with divisor 2 take 64.
constexpr KeyPart kKeyParts[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N, 1},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E, 0},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 2},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 2},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 2},
    {"D", OSSL_PKEY_PARAM_RSA_D, 1},
};

std::optional<std::string> Element(std::string_view xml, std::string_view name) {
    const std::string open = fmt::format("<{}>", name);
    const std::size_t start = xml.find(open);
    // When the opening tag is missing, start is npos and this search fails too, so one test covers
    // both tags.
    const std::size_t end = xml.find(fmt::format("</{}>", name), start);
    if (end == xml.npos) return std::nullopt;
    return FromBase64(xml.substr(start + open.size(), end - start - open.size()));
}

auto ReadKey(std::string_view xml) {
    // These two make a public key; the other parts are optional here.
    if (!Element(xml, "Modulus") || !Element(xml, "Exponent")) throw std::invalid_argument("not an RSA key");
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // Each number has to live until OSSL_PARAM_BLD_to_param has copied it. BN_clear_free wipes it
    // when the vector goes.
    std::vector<std::unique_ptr<BIGNUM, decltype(&BN_clear_free)>> numbers;  // the builder only points at them
    for (const KeyPart& part : kKeyParts) {
        const auto bytes = Element(xml, part.element);
        if (!bytes) continue;
        numbers.push_back(Own(BN_bin2bn(In(*bytes), static_cast<int>(bytes->size()), nullptr), BN_clear_free));
        Check(OSSL_PARAM_BLD_push_BN(builder.get(), part.parameter, numbers.back().get()));
    }
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    Check(EVP_PKEY_fromdata_init(context.get()) > 0);
    // The selection names a key pair, yet a key with just the public parts loads as well.
    Check(EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) > 0);
    return Own(key, EVP_PKEY_free);
}

std::string WriteKey(const EVP_PKEY& key) {
    std::string elements;
    for (const KeyPart& part : kKeyParts) {
        BIGNUM* found = nullptr;
        // A part that the key lacks leaves found null, and Own then throws, so this needs a key
        // with all eight parts.
        EVP_PKEY_get_bn_param(&key, part.parameter, &found);
        const auto number = Own(found, BN_clear_free);
        // The exponent goes out at its natural length: 65537 takes 3 bytes.
        const int size = part.sizeDivisor ? EVP_PKEY_get_size(&key) / part.sizeDivisor : BN_num_bytes(found);
        std::string bytes(size, '\0');
        // Pads with leading zero bytes, so a number that happens to be small still fills its
        // field; one that does not fit returns -1 and throws.
        Check(BN_bn2binpad(found, Out(bytes), size) == size);
        elements += fmt::format("<{0}>{1}</{0}>", part.element, ToBase64(bytes));
    }
    return "<RSAKeyValue>" + elements + "</RSAKeyValue>";
}

// Encrypting and decrypting functions share the same signatures, so one routine serves both, given
// a matching pair of begin and transform.
std::string TransformBlock(EVP_PKEY& key, std::string_view block, decltype(&EVP_PKEY_encrypt_init) begin,
                           decltype(&EVP_PKEY_encrypt) transform) {
    const auto context = Own(EVP_PKEY_CTX_new(&key, nullptr), EVP_PKEY_CTX_free);
    std::size_t size = EVP_PKEY_get_size(&key);
    std::string result(size, '\0');
    // The padding can be set only after begin has put the context into its mode, which the order
    // of && ensures.
    Check(begin(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0);
    // The size goes in as the room available and comes back as the bytes written, which is fewer
    // when decrypting because the padding is gone.
    Check(transform(context.get(), Out(result), &size, In(block), block.size()) > 0);
    result.resize(size);
    return result;
}

// Takes any callable that writes to a BIO and returns a positive number on success.
std::string WritePem(const auto& write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    Check(write(memory.get()) > 0);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text points into the BIO's own memory, so it is copied into the string before the BIO is
    // freed.
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace

Keys GenerateKey() {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", kKeyBits), EVP_PKEY_free);
    const std::string xml = WriteKey(*key);
    return {xml, ExportPublicKeyToPEMFormat(xml)};
}

std::string Encrypt(std::string_view data, std::string_view publicKey) {
    // The temporary key lives until the end of the full expression, hence through the whole call.
    return TransformBlock(*ReadKey(publicKey), data, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

std::string Decrypt(std::string_view data, std::string_view privateKey) {
    const auto key = ReadKey(privateKey);
    const std::size_t blockSize = EVP_PKEY_get_size(key.get());
    // With a 1024-bit key, 256 bytes are two blocks, while 200 are refused. The test also ensures
    // that the loop below ends exactly at the end of the data.
    if (data.empty() || blockSize == 0 || data.size() % blockSize != 0) {
        throw std::invalid_argument("the data is not one or more whole blocks");
    }
    std::string plain;
    for (; !data.empty(); data.remove_prefix(blockSize)) {
        plain += TransformBlock(*key, data.substr(0, blockSize), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
    }
    return plain;
}

std::string ExportPublicKeyToPEMFormat(std::string_view csp) {
    return WritePem([&](BIO* out) { return PEM_write_bio_PUBKEY(out, ReadKey(csp).get()); });
}

std::string ExportPrivateKey(std::string_view csp) {
    // ReadKey accepts a public key too, so the private part is asked for first.
    if (!Element(csp, "D")) throw std::invalid_argument("CSP does not contain a private key");
    return WritePem([&](BIO* out) {
        return PEM_write_bio_PrivateKey_traditional(out, ReadKey(csp).get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

void EncodeIntegerBigEndian(std::string& writer, std::string_view value, bool forceUnsigned) {
    constexpr char kIntegerTag = 0x02;
    // Drops leading zeros, as DER wants the shortest form. A value of nothing but zeros leaves no
    // digits; min turns npos into the size for it.
    std::string digits(value.substr(std::min(value.find_first_not_of('\0'), value.size())));
    // Zero still needs one byte, and a set top bit would read as negative. So 80 is written as 02
    // 02 00 80, and zero as 02 01 00.
    if (digits.empty() || (forceUnsigned && (digits[0] & 0x80))) digits.insert(0, 1, '\0');
    writer += kIntegerTag;
    EncodeLength(writer, static_cast<int>(digits.size()));
    writer += digits;
}

void EncodeLength(std::string& writer, int length) {
    if (length < 0) throw std::invalid_argument("Length must be non-negative");
    // Lengths up to 127 are their own single byte; longer ones start with 80 hex plus the count of
    // length bytes.
    if (length < 0x80) return writer.push_back(static_cast<char>(length));
    std::string digits;
    // Takes the lowest byte first and puts each in front, giving big-endian order: 300 becomes 82
    // 01 2C.
    for (; length > 0; length >>= 8) digits.insert(0, 1, static_cast<char>(length));
    writer += static_cast<char>(0x80 + digits.size()) + digits;
}

}  // namespace Yoln::RsaEncryptor
