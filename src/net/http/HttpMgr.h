#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "net/http/SimpleRequest.h"

namespace Yoln {

/// Runs the game's HTTP exchanges, any number side by side. Each calls back once, in a later frame, with nothing when
/// it failed; there are no retries.
class HttpMgr final : public MonoSingleton<HttpMgr> {
public:
    void Post(const std::string& url, std::string data,
              std::function<void(const std::optional<std::string>& text)> finished = {});
    void Get(const std::string& url, std::function<void(const SimpleResponse*)> finished);
};

}  // namespace Yoln
