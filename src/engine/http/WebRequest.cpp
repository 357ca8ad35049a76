/*
 * Runs HTTP transfers on one libcurl multi handle, driven from the frame loop. Making a WebRequest
 * builds a Transfer, which configures its easy handle and joins the shared pool. In the Io phase
 * HttpSystem::Tick lets libcurl move bytes, which calls Receive and Progress, then hands finished
 * transfers to Complete and checks the deadlines of the rest. Every outcome passes through End,
 * which records it and takes the transfer out of the pool; destroying a request early leaves the
 * pool the same way.
 */
#include "engine/http/WebRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr long kConnectSeconds = 15;
/// A reply that stops coming for this long is given up: on libcurl's clock, and on the game's, which steps in tests and
/// leaves out the time that the program was stopped.
constexpr long kStallSeconds = 30;
constexpr long kFirstErrorStatus = 400;

/// The environment's exceptions from its proxy, and this machine: the local servers are never behind one.
std::string HostsWithoutProxy() {
    // A lower-case variable that is set but empty still hides the upper-case one.
    const char* given = std::getenv("no_proxy");
    if (!given) given = std::getenv("NO_PROXY");
    // libcurl takes the star as "every host" only when it is the whole list, so it must not be
    // joined to the local names.
    if (given && std::string_view(given) == "*") return given;
    // This list replaces libcurl's own reading of the variable, so the environment's hosts have to
    // be carried over.
    return fmt::format("localhost,127.0.0.1,::1,{}", given ? given : "");
}

/// The connections of a run, and the transfers under way on them.
struct Pool {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    // Not owned: a transfer adds itself when made and removes itself in Leave.
    std::vector<WebRequest::Transfer*> running;
};

class HttpSystem final : public System {
public:
    HttpSystem() {
        // Global setup happens once per process; later systems judge by the same stored result.
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (initialised == CURLE_OK) pool = std::make_shared<Pool>();
        if (!pool || !pool->multi) throw std::runtime_error("cannot start libcurl");
    }

    void Tick(Phase phase) override;

    /// Shared with the transfers, so that it does not matter which goes first at shutdown.
    std::shared_ptr<Pool> pool;
};

}  // namespace

class WebRequest::Transfer {
public:
    // The pool and libcurl's callbacks keep this object's address, so it must not move; WebRequest
    // holds it by pointer for that reason.
    explicit Transfer(Options options)
        : _options(std::move(options)), _startedAt(Time::UnscaledNow()), _progressedAt(Time::Now()) {
        if (!_easy) throw std::bad_alloc();
        SetLimits();
        SetRequest();
        curl_multi_add_handle(_pool->multi.get(), _easy.get());
        _pool->running.push_back(this);
    }
    ~Transfer() { Leave(); }

    bool Owns(const CURL* easy) const { return _easy.get() == easy; }

    void Complete(CURLcode code) {
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Receive causes the write error by refusing a chunk; the other code comes from the size
        // limit given to libcurl.
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
            End(Result::DataProcessingError, fmt::format("The reply is longer than {} bytes", _options.mostBytes));
        } else if (code != CURLE_OK) {
            End(code == CURLE_BAD_CONTENT_ENCODING ? Result::DataProcessingError : Result::ConnectionError,
                _details[0] != '\0' ? _details : curl_easy_strerror(code));
        } else if (status >= kFirstErrorStatus) {
            End(Result::ProtocolError, fmt::format("HTTP status {}", status));
        } else {
            End(Result::Success, {});
        }
    }

    // The timeout counts from the start on the unscaled clock, whether or not bytes move. The
    // stall limit counts from the last progress, on the game's clock.
    void CheckDeadline() {
        if (_options.timeout && std::chrono::duration<double>(Time::UnscaledNow() - _startedAt) >= *_options.timeout) {
            End(Result::ConnectionError, "The request timed out");
        } else if (Time::Now() - _progressedAt >= kStallSeconds) {
            End(Result::ConnectionError, fmt::format("Nothing has moved for {} s", kStallSeconds));
        }
    }

    Result result = Result::InProgress;
    std::string error;
    long status = 0;
    std::string body;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // The temporary string may go after the call, because libcurl copies string options.
        // POSTFIELDS and the header list are exceptions.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // Refuses a reply whose announced length is too great; Receive counts what really arrives,
        // unpacked.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_options.mostBytes));
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Together with the next line: less than one byte a second over 30 seconds ends the
        // transfer.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a transfer waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetRequest() {
        Set(CURLOPT_URL, _options.url.c_str());
        Set(CURLOPT_ERRORBUFFER, &_details[0]);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);

        // An empty body makes libcurl send a true POST with length 0, instead of a GET under
        // another name.
        if (_options.method == "POST" && !_options.body) _options.body.emplace();
        if (_options.body) {
            // The explicit size lets the body contain zero bytes. The data itself is not copied,
            // so `_options` must keep it unchanged until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_options.body->size()));
            Set(CURLOPT_POSTFIELDS, _options.body->data());
        }
        if (_options.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        // Needed only where the method differs from what libcurl would send: PUT with a body or
        // DELETE without one, but not a plain GET or POST.
        if (_options.method != (_options.body ? "POST" : "GET")) Set(CURLOPT_CUSTOMREQUEST, _options.method.c_str());

        for (const auto& [name, value] : _options.headers) AddHeader(name + ": " + value);
        // A header without a value only removes the one that libcurl would add.
        AddHeader("Content-Type:");
        // Otherwise libcurl may hold back a larger body while it waits for the server's go-ahead.
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a chunk of 3 is refused whole, and libcurl then reports a write error.
        if (count > self._options.mostBytes - self.body.size()) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    // libcurl also calls this while nothing moves, so only a changed total renews the stall clock.
    static int Progress(void* context, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
        auto& self = *static_cast<Transfer*>(context);
        if (const curl_off_t moved = received + sent; moved != self._moved) {
            self._moved = moved;
            self._progressedAt = Time::Now();
        }
        return 0;
    }

    void End(Result outcome, std::string reason) {
        result = outcome;
        error = std::move(reason);
        Leave();
    }

    void Leave() {
        // Runs from End and again from the destructor; the erased count makes the second call do
        // nothing. The easy handle must leave the multi handle before it is cleaned up.
        if (std::erase(_pool->running, this) > 0) curl_multi_remove_handle(_pool->multi.get(), _easy.get());
    }

    // The order of these members matters. They are destroyed from the last up, so the easy handle
    // goes before the headers, error buffer and options it points into, and the pool goes last.
    std::shared_ptr<Pool> _pool = Service<HttpSystem>().pool;
    Options _options;
    double _startedAt;
    double _progressedAt;
    /// Bytes received and sent so far.
    curl_off_t _moved = 0;
    char _details[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
};

void HttpSystem::Tick(Phase phase) {
    if (phase != Phase::Io || pool->running.empty()) return;
    int remaining = 0;
    curl_multi_perform(pool->multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(pool->multi.get(), &remaining)) {
        const auto finished = std::ranges::find_if(
            pool->running, [&](const WebRequest::Transfer* transfer) { return transfer->Owns(message->easy_handle); });
        // The result is copied out before Complete removes the handle, after which the message is
        // no longer valid.
        if (finished != pool->running.end()) (*finished)->Complete(message->data.result);
    }
    // Walks a copy, because a transfer past its deadline erases itself from `running`. Those
    // completed above have already left, so their outcome is not overwritten.
    for (WebRequest::Transfer* transfer : std::vector(pool->running)) transfer->CheckDeadline();
}

WebRequest::WebRequest(Options options) : _transfer(std::make_unique<Transfer>(std::move(options))) {}

WebRequest::~WebRequest() = default;

WebRequest::Result WebRequest::GetResult() const {
    return _transfer->result;
}

const std::string& WebRequest::Error() const {
    return _transfer->error;
}

int WebRequest::Status() const {
    return static_cast<int>(_transfer->status);
}

const std::string& WebRequest::Body() const {
    return _transfer->body;
}

}  // namespace Yoln::Engine
