#pragma once

#include <functional>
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

private:
    Handler _handler;
    MHD_Daemon* _daemon = nullptr;
};

}  // namespace Yoln::Servers
