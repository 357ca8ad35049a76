#pragma once

#include <deque>
#include <list>

#include "net/NetworkConfig.h"
#include "sfs/Socket.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {

/// The client against an account server that answers from a queue, for replies that the real one never gives.
class CannedHttp : public GameTest {
protected:
    void StartEngine() override {
        GameTest::StartEngine();
        NetworkConfig::SetInstance({.ApiBase = Address()});
    }

    void Step(bool draw = false) override {
        while (auto socket = _listener.Accept()) _peers.emplace_back(std::move(*socket), "");
        for (auto& [socket, received] : _peers) Serve(socket, received);
        GameTest::Step(draw);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", _listener.Port()); }

    /// Answers the next request; `status` may go on with header lines.
    void Reply(std::string_view body, std::string_view status = "200 OK") {
        _replies.push_back(fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    }
    void Accept(std::string_view data) { Reply(fmt::format(R"({{"code":200,"data":{}}})", data)); }
    void Refuse() { Reply(R"({"code":"500"})"); }

    /// Steps until every queued reply has been sent and handled.
    void Settle() {
        ASSERT_TRUE(WaitUntil([this] { return _replies.empty(); }, 600));
        Steps(10);
    }

    /// Whole, with their headers.
    std::vector<std::string> requests;

private:
    void Serve(Sfs::Socket& socket, std::string& received) {
        const Sfs::Bytes bytes = socket.Receive();
        received.append(bytes.begin(), bytes.end());
        const std::size_t blankLine = received.find("\r\n\r\n");
        if (blankLine == std::string::npos || _replies.empty()) return;
        if (received.starts_with("POST") && !received.ends_with('}')) return;
        requests.push_back(std::exchange(received, {}));
        socket.Send(Sfs::Bytes(_replies.front().begin(), _replies.front().end()));
        _replies.pop_front();
    }

    Sfs::Listener _listener{0};
    std::list<std::pair<Sfs::Socket, std::string>> _peers;
    std::deque<std::string> _replies;
};

}  // namespace Yoln::Testing
