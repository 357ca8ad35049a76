#pragma once

#include <functional>
#include <memory>
#include <string>

struct MHD_Daemon;

namespace Yoln::Servers {

struct HttpRequest {
    std::string method;
    /// Decoded, with its leading slash and without the query.
    std::string path;
    std::string body;
};

struct HttpReply {
    static constexpr int kOk = 200;
    static constexpr int kNotFound = 404;
    static constexpr int kServerError = 500;

    int status = kOk;
    std::string contentType;
    std::string body;
};

/// A polled HTTP server on the loopback address.
class HttpHost {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 picks a free one. Throws `std::system_error` when the port cannot be had.
    HttpHost(int port, Handler handler);
    HttpHost(const HttpHost&) = delete;
    HttpHost& operator=(const HttpHost&) = delete;
    ~HttpHost();

    int Port() const;
    /// Answers the requests that have arrived. A handler that throws, or an oversized body, closes the connection.
    void Poll();
    /// While set, requests are left unanswered, as by a server that hangs, until the client gives up on them or the
    /// setting is cleared, when they are answered.
    void SetHolding(bool holding);
    /// The most requests for that path that have been left unanswered at one time.
    int MostHeld(const std::string& path) const;

    /// What the daemon's callbacks share with the host.
    struct State;

private:
    std::unique_ptr<State> _state;
    MHD_Daemon* _daemon = nullptr;
};

}  // namespace Yoln::Servers
