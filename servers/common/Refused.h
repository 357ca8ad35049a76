#pragma once

#include <stdexcept>

namespace Yoln::Servers {

/// Thrown by a request's handler when the rules do not allow it. The frame around the handler makes the error reply.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Refuses the request, for the given reason, unless the condition holds.
inline void Require(bool condition, const char* reason) {
    if (!condition) throw Refused(reason);
}

}  // namespace Yoln::Servers
