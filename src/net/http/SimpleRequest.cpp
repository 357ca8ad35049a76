/*
 * Carries one exchange from `Send`, through a wait of one check per frame, to a single callback.
 * `Send` builds the web request and starts `Run`, whose shared pointer keeps this object alive
 * meanwhile; `Finished` then takes the outcome over and calls back. A set `_webRequest` also marks
 * the exchange as still wanted: `Dispose` resets it, and `Run` then ends without calling back.
 * Headers, body and limit must be in place before `Send`.
 */
#include "net/http/SimpleRequest.h"

#include <utf8cpp/utf8.h>

#include <stdexcept>

#include "engine/render/Texture.h"
#include "net/http/HttpMgr.h"

namespace Yoln {

const std::string& SimpleResponse::DataAsText() const {
    // Converted at the first call and kept, so the returned reference holds as long as the
    // response does.
    if (!_dataAsText) _dataAsText = utf8::replace_invalid(Data);
    return *_dataAsText;
}

std::shared_ptr<Texture> SimpleResponse::DataAsTexture2D() const {
    if (!_texture && !Data.empty()) {
        if (auto picture = Picture::Decode(Data)) _texture = Texture::FromPicture(std::move(*picture));
    }
    return _texture;
}

SimpleRequest::SimpleRequest(std::string uri, HTTPMethods methods, OnRequestFinishedDelegate finishedDelegate)
    : _currentUri(std::move(uri)), _currentMethods(methods), _onRequestFinished(std::move(finishedDelegate)) {}

void SimpleRequest::SetHeader(const std::string& name, const std::string& value) {
    // Names are matched letter for letter, case included; setting one again replaces its value.
    const auto found = std::ranges::find(_headers, name, [](const auto& header) { return header.first; });
    if (found == _headers.end()) {
        _headers.emplace_back(name, value);
    } else {
        found->second = value;
    }
}

void SimpleRequest::Send() {
    // Indexed by the value of `HTTPMethods`, so both must keep the same order: `Delete` is 4 and
    // gives "DELETE", while a cast 5 throws below.
    static constexpr std::array kMethodTexts{"GET", "HEAD", "POST", "PUT", "DELETE"};
    const auto method = static_cast<std::size_t>(_currentMethods);
    if (method >= kMethodTexts.size()) throw std::invalid_argument("Unsupported method");
    _webRequest = std::make_unique<WebRequest>(WebRequest::Options{.url = _currentUri,
                                                                   .method = kMethodTexts[method],
                                                                   .headers = _headers,
                                                                   .body = RawData,
                                                                   .mostBytes = MostBytes});
    // The manager holds the exchange, so that one sent just before a scene switch still reaches the server.
    HttpMgr::Instance().StartRoutine(Run(shared_from_this()));
}

Routine SimpleRequest::Run(std::shared_ptr<SimpleRequest> request) {
    while (request->_webRequest && !request->_webRequest->IsDone()) co_await NextFrame();
    // Null here means that `Dispose` ran during the wait.
    if (request->_webRequest) request->Finished();
}

void SimpleRequest::Finished() {
    result = _webRequest->GetResult();
    error = _webRequest->Error();
    // The response holds its own body text, so the web request can be released before the callback
    // runs.
    const SimpleResponse response(_webRequest->Body());
    _webRequest.reset();
    if (!error.empty()) Log::Error("{}: {}", _currentUri, error);
    // The callback is moved out of the member first, so a `Dispose` from inside it does not
    // destroy the function that is running.
    if (const auto finished = std::exchange(_onRequestFinished, {})) {
        finished(*this, error.empty() ? &response : nullptr);
    }
}

void SimpleRequest::Dispose() {
    _headers.clear();
    _currentUri.clear();
    _onRequestFinished = nullptr;
    _webRequest.reset();
}

}  // namespace Yoln
