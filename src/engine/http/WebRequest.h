#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Yoln::Engine {

/// One HTTP exchange. It starts when it is made, advances with the frame loop without ever blocking it, and is
/// abandoned when it is destroyed.
///
/// Only http and https are spoken, redirects included, and every certificate is validated.
///
///     WebRequest request({.url = url});
///     while (!request.IsDone()) co_await NextFrame();
class WebRequest {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,     ///< no reply: no route, no trust, or out of time
        ProtocolError,       ///< a status of 400 or above
        DataProcessingError  ///< the body is over the limit, or cannot be unpacked
    };

    struct Options {
        std::string url;
        std::string method = "GET";
        std::vector<std::pair<std::string, std::string>> headers;
        /// Sent without a content type, unless `headers` gives one.
        std::optional<std::string> body;
        std::size_t mostBytes = std::size_t{256} << 20;
        /// For the whole exchange, on the engine's clock. Without it only a connection that stalls is given up.
        std::optional<std::chrono::seconds> timeout;
    };

    explicit WebRequest(Options options);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// Never true before the next frame.
    bool IsDone() const { return GetResult() != Result::InProgress; }
    Result GetResult() const;
    /// Empty unless the exchange failed.
    const std::string& Error() const;
    /// The HTTP status; 0 without a reply.
    int Status() const;
    const std::string& Body() const;

    class Transfer;

private:
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace Yoln::Engine
