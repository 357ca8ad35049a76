#include "servers/http/HttpHost.h"

#include <microhttpd.h>
#include <netinet/in.h>

#include <cerrno>
#include <system_error>

namespace Yoln::Servers {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 << 10;
/// Accepting, reading and answering take a pass each.
constexpr int kPassesPerPoll = 3;

MHD_Result Send(MHD_Connection* connection, HttpReply reply) {
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!reply.contentType.empty()) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    }
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return result;
}

/// Called once with the headers, once for each piece of the body, and once more at its end.
MHD_Result OnRequest(void* handler, MHD_Connection* connection, const char* path, const char* method, const char*,
                     const char* piece, std::size_t* pieceSize, void** state) try {
    auto* request = static_cast<HttpRequest*>(*state);
    if (!request) {
        *state = new HttpRequest{method, path};
        return MHD_YES;
    }
    if (*pieceSize == 0) return Send(connection, (*static_cast<HttpHost::Handler*>(handler))(*request));
    request->body.append(piece, std::exchange(*pieceSize, 0));
    return request->body.size() <= kMaxBodyBytes ? MHD_YES : MHD_NO;
} catch (const std::exception&) {
    return MHD_NO;
}

void OnRequestDone(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<HttpRequest*>(std::exchange(*state, nullptr));
}

}  // namespace

HttpHost::HttpHost(int port, Handler handler) : _handler(std::move(handler)) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    _daemon = MHD_start_daemon(MHD_USE_AUTO, 0, nullptr, nullptr, OnRequest, &_handler, MHD_OPTION_SOCK_ADDR, &address,
                               MHD_OPTION_NOTIFY_COMPLETED, OnRequestDone, nullptr, MHD_OPTION_END);
    if (!_daemon) throw std::system_error(errno, std::generic_category());
}

HttpHost::~HttpHost() {
    MHD_stop_daemon(_daemon);
}

int HttpHost::Port() const {
    return MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
}

void HttpHost::Poll() {
    for (int pass = 0; pass < kPassesPerPoll; ++pass) MHD_run(_daemon);
}

}  // namespace Yoln::Servers
