#include "sfs/Socket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace Yoln::Sfs {
namespace {

using Tcp = asio::ip::tcp;

constexpr std::size_t kMaxReceivedPerCall = 1 << 20;
constexpr std::size_t kMaxQueuedBytes = 2 * kMaxPayloadBytes;

/// One context for the process: destroying one waits for its resolver thread, which could stall a frame.
asio::io_context& Context() {
    static asio::io_context context;
    return context;
}

}  // namespace

struct Socket::Impl : std::enable_shared_from_this<Impl> {
    Tcp::socket socket{Context()};
    Tcp::resolver resolver{Context()};
    State state = State::Connecting;
    Bytes queued;

    void ConnectTo(const auto& endpoints) {
        asio::async_connect(socket, endpoints, [self = shared_from_this()](std::error_code error, const auto&) {
            if (self->state == State::Connecting) error ? self->Close() : self->Open();
        });
    }

    void Open() {
        std::error_code error;
        socket.set_option(Tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        state = State::Open;
        if (error) Close();
    }

    void Flush() {
        if (state != State::Open || queued.empty()) return;
        // A write error is left for the next read to find, so that what the peer sent before closing is still read.
        std::error_code ignored;
        const std::size_t written = socket.write_some(asio::buffer(queued), ignored);
        queued.erase(queued.begin(), queued.begin() + static_cast<std::ptrdiff_t>(written));
    }

    Bytes Read() {
        Bytes received;
        std::array<std::uint8_t, 16384> chunk;
        while (state == State::Open && received.size() < kMaxReceivedPerCall) {
            std::error_code error;
            const std::size_t count = socket.read_some(asio::buffer(chunk), error);
            if (error == asio::error::would_block) break;
            if (error) Close();
            received.insert(received.end(), chunk.data(), chunk.data() + count);
        }
        return received;
    }

    void Close() {
        std::error_code ignored;
        resolver.cancel();
        socket.close(ignored);
        queued.clear();
        state = State::Closed;
    }
};

Socket Socket::Connect(const std::string& host, int port) {
    auto impl = std::make_shared<Impl>();
    std::error_code notNumeric;
    const auto address = asio::ip::make_address(host, notNumeric);
    if (!std::in_range<std::uint16_t>(port)) {
        impl->Close();
    } else if (!notNumeric) {
        impl->ConnectTo(std::vector{Tcp::endpoint(address, static_cast<std::uint16_t>(port))});
    } else {
        impl->resolver.async_resolve(host, std::to_string(port), [impl](std::error_code error, const auto& found) {
            if (impl->state == State::Connecting) error ? impl->Close() : impl->ConnectTo(found);
        });
    }
    return Socket(std::move(impl));
}

Socket::~Socket() {
    if (_impl) Close();
}

Socket::State Socket::CurrentState() const {
    return _impl->state;
}

void Socket::Send(ByteSpan bytes) {
    if (_impl->state == State::Closed) return;
    if (_impl->queued.size() > kMaxQueuedBytes) return _impl->Close();
    _impl->queued.insert(_impl->queued.end(), bytes.begin(), bytes.end());
    _impl->Flush();
}

Bytes Socket::Receive() {
    if (_impl->state == State::Connecting) {
        Context().restart();
        Context().poll();
    }
    _impl->Flush();
    return _impl->Read();
}

void Socket::Close() {
    _impl->Flush();
    // Closing with unread bytes would reset the connection, and the peer could lose our last message.
    _impl->Read();
    _impl->Close();
}

struct Listener::Impl {
    Tcp::acceptor acceptor;
};

Listener::Listener(int port) {
    const Tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port));
    _impl = std::make_unique<Impl>(Tcp::acceptor(Context(), endpoint));
    _impl->acceptor.non_blocking(true);
}

Listener::~Listener() = default;

int Listener::Port() const {
    return _impl->acceptor.local_endpoint().port();
}

std::optional<Socket> Listener::Accept() {
    std::error_code error;
    Tcp::socket accepted = _impl->acceptor.accept(error);
    if (error) return std::nullopt;
    auto impl = std::make_shared<Socket::Impl>();
    impl->socket = std::move(accepted);
    impl->Open();
    return Socket(std::move(impl));
}

}  // namespace Yoln::Sfs
