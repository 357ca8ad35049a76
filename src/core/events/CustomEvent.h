#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

namespace Yoln {

/// One event on the bus. All its listeners receive the same object.
struct CustomEvent {
    explicit CustomEvent(std::string type, std::any params = {})
        : Type(std::move(type)), CurrentParams(std::move(params)) {}

    std::string Type;
    /// "Listener" is the owner being called, as a `Ref<Object>`.
    std::map<std::string, std::any> Arguments;
    /// The payload; empty for none.
    std::any CurrentParams;
};

}  // namespace Yoln
