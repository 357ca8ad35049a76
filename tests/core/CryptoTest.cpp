/*
 * Checks the block ciphers, the path digest, and the RSA and DER helpers against fixed bytes and
 * round trips. Bad input is reported in two ways, which callers must tell apart: AES and RSA
 * throw, DES returns an empty optional.
 */
#include "core/crypto/BlockCiphers.h"
#include "core/crypto/Md5Encryptor.h"
#include "core/crypto/RsaEncryptor.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace std::string_literals;
using ::testing::StartsWith;

using Crypto = EngineTest;

TEST_F(Crypto, BlockCiphersMatchTheStandardsVectors) {
    const std::string aesKey(16, '\0');
    const std::string sealed = AesEncryptor::Encrypt(std::string(16, '\0'), aesKey);
    EXPECT_THAT(sealed, StartsWith("\x66\xE9\x4B\xD4\xEF\x8A\x2C\x3B"));
    EXPECT_EQ(AesEncryptor::Decrypt(sealed, aesKey), std::string(16, '\0'));
    // The key is one byte short of the 16 that AES-128 needs.
    EXPECT_THROW(AesEncryptor::Encrypt("x", "fifteen letters"), std::invalid_argument);

    const std::string desKey = "\x01\x23\x45\x67\x89\xAB\xCD\xEF";
    EXPECT_THAT(DesEncryptor::Encrypt("Now is t", desKey).value(), StartsWith("\x3F\xA4\x0E\x8A\x98\x4D\x48\x15"));
    EXPECT_FALSE(DesEncryptor::Encrypt("x", "short"));
    EXPECT_FALSE(DesEncryptor::Decrypt("torn", desKey));
}

TEST_F(Crypto, PathsAreDigestedSegmentBySegment) {
    // The part after the last slash counts as a segment even when it is empty, so one slash gives
    // two digests.
    EXPECT_EQ(Md5Encryptor::EncryptPath("A/"), "0cc175b9c0f1b6a831c399e269772661/d41d8cd98f00b204e9800998ecf8427e/");
}

TEST_F(Crypto, RsaWorksInWholeBlocks) {
    using namespace RsaEncryptor;
    const Keys keys = GenerateKey();
    // Cuts the private members off the XML key and closes the element again.
    const std::string publicKey = keys.PrivateKey.substr(0, keys.PrivateKey.find("<P>")) + "</RSAKeyValue>";
    const std::string sealed = Encrypt("one", publicKey) + Encrypt("two", publicKey);
    EXPECT_EQ(Decrypt(sealed, keys.PrivateKey), "onetwo");
    // One extra byte leaves a torn block.
    EXPECT_THROW(Decrypt(sealed + "x", keys.PrivateKey), std::invalid_argument);
    // Encrypt does not split a text that is too long for one block.
    EXPECT_THROW(Encrypt(std::string(118, 'x'), publicKey), std::runtime_error);
    EXPECT_EQ(ExportPublicKeyToPEMFormat(publicKey), keys.PublicKeyPem);
    EXPECT_THAT(ExportPrivateKey(keys.PrivateKey), ::testing::HasSubstr("BEGIN RSA PRIVATE"));
    EXPECT_THROW(ExportPrivateKey(publicKey), std::invalid_argument);

    std::string der;
    // 300 is 0x012C and needs two length bytes, hence 82 01 2C. The integer loses its leading
    // zeros, then gets one back because 0x80 alone would read as negative.
    EncodeLength(der, 300);
    EncodeIntegerBigEndian(der, "\x00\x00\x80"s);
    EXPECT_EQ(der, "\x82\x01\x2C\x02\x02\x00\x80"s);
}

}  // namespace
}  // namespace Yoln::Testing
