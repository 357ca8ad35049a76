#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/http/WebRequest.h"

namespace Yoln {

enum class HTTPMethods : std::uint8_t { Get, Head, Post, Put, Delete };

/// The body of a successful exchange.
class SimpleResponse {
public:
    explicit SimpleResponse(std::string data) : Data(std::move(data)) {}

    /// The body with any bytes that are not UTF-8 replaced.
    const std::string& DataAsText() const;
    /// The body as a PNG or JPEG picture, decoded once; null when it is neither.
    std::shared_ptr<Texture> DataAsTexture2D() const;

    const std::string Data;

private:
    mutable std::optional<std::string> _dataAsText;
    mutable std::shared_ptr<Texture> _texture;
};

/// One HTTP exchange, which calls back exactly once, in a later frame. Once sent it keeps itself alive, through scene
/// switches too, so its callback must not assume that the caller is still there.
class SimpleRequest : public std::enable_shared_from_this<SimpleRequest> {
public:
    /// The response is null when the exchange failed or the status was an error, which is logged.
    using OnRequestFinishedDelegate = std::function<void(SimpleRequest&, const SimpleResponse*)>;

    /// Use `std::make_shared`.
    SimpleRequest(std::string uri, HTTPMethods methods, OnRequestFinishedDelegate finishedDelegate);

    void SetHeader(const std::string& name, const std::string& value);
    /// Throws `std::invalid_argument` for an unknown method.
    void Send();
    /// Abandons the exchange and drops the callback. Safe from inside that callback.
    void Dispose();

    std::optional<std::string> RawData;             ///< the body to send
    std::size_t MostBytes = std::size_t{32} << 20;  ///< a longer reply fails the exchange
    std::any Tag;                                   ///< the caller's own
    WebRequest::Result result = WebRequest::Result::InProgress;
    std::string error;

private:
    static Routine Run(std::shared_ptr<SimpleRequest> request);
    void Finished();

    std::vector<std::pair<std::string, std::string>> _headers;
    std::unique_ptr<WebRequest> _webRequest;
    std::string _currentUri;
    HTTPMethods _currentMethods;
    OnRequestFinishedDelegate _onRequestFinished;
};

}  // namespace Yoln
