#include "servers/http/HttpHost.h"

#include <microhttpd.h>
#include <netinet/in.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <system_error>
#include <vector>

namespace Yoln::Servers {

struct HttpHost::State {
    Handler handler;
    bool holding = false;
    /// The requests left unanswered, with their paths.
    std::vector<std::pair<MHD_Connection*, std::string>> held;
    std::map<std::string, int> mostHeld;
    /// Released to be closed, since their clients have gone.
    std::set<MHD_Connection*> abandoned;

    void Hold(MHD_Connection* connection, const std::string& path) {
        MHD_suspend_connection(connection);
        held.emplace_back(connection, path);
        const auto count = std::ranges::count(held, path, &std::pair<MHD_Connection*, std::string>::second);
        mostHeld[path] = std::max(mostHeld[path], static_cast<int>(count));
    }

    /// Lets the daemon go on with the held requests that `release` picks.
    void Release(const std::function<bool(MHD_Connection*)>& release) {
        std::erase_if(held, [&](const auto& each) {
            if (!release(each.first)) return false;
            MHD_resume_connection(each.first);
            return true;
        });
    }
};

namespace {

/// Whether the client has closed its end: the daemon does not watch a held connection.
bool IsAbandoned(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    char byte = 0;
    return info && recv(info->connect_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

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

/// Called once with the headers, once for each piece of the body, and once more at its end, and again at the end of
/// a request that was held.
MHD_Result OnRequest(void* host, MHD_Connection* connection, const char* path, const char* method, const char*,
                     const char* piece, std::size_t* pieceSize, void** state) try {
    auto* request = static_cast<HttpRequest*>(*state);
    if (!request) {
        *state = new HttpRequest{method, path};
        return MHD_YES;
    }
    auto& shared = *static_cast<HttpHost::State*>(host);
    if (shared.abandoned.erase(connection) > 0) return MHD_NO;
    if (*pieceSize == 0 && shared.holding) {
        shared.Hold(connection, request->path);
        return MHD_YES;
    }
    if (*pieceSize == 0) return Send(connection, shared.handler(*request));
    request->body.append(piece, std::exchange(*pieceSize, 0));
    return request->body.size() <= kMaxBodyBytes ? MHD_YES : MHD_NO;
} catch (const std::exception&) {
    return MHD_NO;
}

void OnRequestDone(void* host, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    static_cast<HttpHost::State*>(host)->abandoned.erase(connection);
    delete static_cast<HttpRequest*>(std::exchange(*state, nullptr));
}

}  // namespace

HttpHost::HttpHost(int port, Handler handler) : _state(std::make_unique<State>(std::move(handler))) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    _daemon = MHD_start_daemon(MHD_USE_AUTO | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr, OnRequest, _state.get(),
                               MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_NOTIFY_COMPLETED, OnRequestDone, _state.get(),
                               MHD_OPTION_END);
    if (!_daemon) throw std::system_error(errno, std::generic_category());
}

HttpHost::~HttpHost() {
    // The daemon must not stop with a connection held.
    _state->holding = false;
    _state->Release([](MHD_Connection*) { return true; });
    MHD_stop_daemon(_daemon);
}

int HttpHost::Port() const {
    return MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
}

void HttpHost::Poll() {
    // Answered once resumed, or closed with the client's end already gone.
    _state->Release([this](MHD_Connection* connection) {
        if (!_state->holding) return true;
        if (!IsAbandoned(connection)) return false;
        _state->abandoned.insert(connection);
        return true;
    });
    for (int pass = 0; pass < kPassesPerPoll; ++pass) MHD_run(_daemon);
}

void HttpHost::SetHolding(bool holding) {
    _state->holding = holding;
}

int HttpHost::MostHeld(const std::string& path) const {
    const auto found = _state->mostHeld.find(path);
    return found == _state->mostHeld.end() ? 0 : found->second;
}

}  // namespace Yoln::Servers
