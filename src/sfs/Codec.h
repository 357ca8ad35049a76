#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sfs/Message.h"

namespace Yoln::Sfs {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// The largest payload, before or after inflating.
inline constexpr std::size_t kMaxPayloadBytes = 16 << 20;
/// The deepest nesting of objects and arrays.
inline constexpr int kMaxDepth = 64;
/// The most values and texts in one payload. Each takes far more memory than its bytes on the wire.
inline constexpr std::size_t kMaxValues = 1 << 20;

/// The object with its type byte. Throws when a count or the nesting is beyond what the wire can carry.
Bytes Encode(const Object& object);
/// The reverse of `Encode`, in linear time. Throws on any malformed input.
Object Decode(ByteSpan payload);

/// A whole frame, compressed when its payload is larger than `compressAbove` bytes.
Bytes EncodeFrame(const Message& message, std::size_t compressAbove = kMaxPayloadBytes);

/// Cuts a byte stream, which may arrive split or joined anywhere, into messages.
class FrameReader {
public:
    void Feed(ByteSpan bytes);
    /// The next complete message, if any. Throws on a protocol error, after which the stream is unusable.
    std::optional<Message> Next();
    /// Whether bytes fed are still unread: once `Next` has returned none, the start of a frame yet to come.
    bool HasUnread() const { return _consumed < _buffer.size(); }

private:
    Bytes _buffer;
    std::size_t _consumed = 0;
};

}  // namespace Yoln::Sfs
