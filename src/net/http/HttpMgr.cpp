/*
 * Wraps each call in a `SimpleRequest` and sends it; the sent request keeps itself alive, so
 * nothing is stored here.
 */
#include "net/http/HttpMgr.h"

namespace Yoln {

namespace {

/// Posts are answered with JSON, which is parsed within one frame.
constexpr std::size_t kMostReplyBytes = 2 << 20;

}  // namespace

void HttpMgr::Post(const std::string& url, std::string data,
                   std::function<void(const std::optional<std::string>& text)> finished) {
    const auto request = std::make_shared<SimpleRequest>(
        url, HTTPMethods::Post, [finished = std::move(finished)](SimpleRequest&, const SimpleResponse* response) {
            // The text is copied out, since the response ends with this callback; a failed
            // exchange becomes `std::nullopt`.
            if (finished) finished(response ? std::optional(response->DataAsText()) : std::nullopt);
        });
    // Body and limit must be set before `Send`, which hands both to the web request.
    request->RawData = std::move(data);
    request->MostBytes = kMostReplyBytes;
    request->Send();
}

// The response lives only until `finished` returns, so anything needed later must be copied out of
// it.
void HttpMgr::Get(const std::string& url, std::function<void(const SimpleResponse*)> finished) {
    const auto request = std::make_shared<SimpleRequest>(
        url, HTTPMethods::Get, [finished = std::move(finished)](SimpleRequest&, const SimpleResponse* response) {
            if (finished) finished(response);
        });
    request->Send();
}

}  // namespace Yoln
