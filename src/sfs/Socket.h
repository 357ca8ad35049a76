#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sfs/Codec.h"

namespace Yoln::Sfs {

/// A polled TCP stream. No call blocks, and failures show in `CurrentState()` instead of throwing.
/// All sockets of a process belong to one thread.
class Socket {
public:
    enum class State { Connecting, Open, Closed };

    /// Starts resolving the name and connecting; `Receive` carries both forward.
    static Socket Connect(const std::string& host, int port);

    Socket(Socket&&) noexcept = default;
    ~Socket();

    State CurrentState() const;
    /// Writes what the system takes now and queues the rest. A peer that stops reading is cut off.
    void Send(ByteSpan bytes);
    /// Flushes queued bytes and returns those that have arrived, up to a bound for one call.
    Bytes Receive();
    /// Flushes what the system takes and closes.
    void Close();

private:
    friend class Listener;
    struct Impl;

    explicit Socket(std::shared_ptr<Impl> impl) : _impl(std::move(impl)) {}

    std::shared_ptr<Impl> _impl;
};

/// Accepts connections on the loopback address.
class Listener {
public:
    /// Port 0 picks a free one. Throws `std::system_error` when the port cannot be had.
    explicit Listener(int port);
    ~Listener();

    int Port() const;
    /// A connection that is waiting, if any.
    std::optional<Socket> Accept();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Yoln::Sfs
