#pragma once

#include <openssl/err.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the crypto helpers share for calling OpenSSL.
namespace Yoln::OpenSsl {

/// Throws `std::runtime_error`, with the library's reason, unless a call succeeded.
inline void Check(bool succeeded) {
    if (succeeded) return;
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    throw std::runtime_error(reason ? reason : "the cryptographic operation failed");
}

/// Takes over a new object of the library; throws when making it failed.
template <class T, class Result>
auto Own(T* object, Result (*free)(T*)) {
    Check(object != nullptr);
    return std::unique_ptr<T, Result (*)(T*)>(object, free);
}

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace Yoln::OpenSsl
