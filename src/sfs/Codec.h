#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sfs/Message.h"

namespace Yoln::Sfs {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// Other implementations of the protocol take two-byte lengths and counts as signed, so ours writes none beyond the
// signed range. It reads them as unsigned, which is harmless.

/// The largest payload, before or after inflating.
inline constexpr std::size_t kMaxPayloadBytes = 16 << 20;
/// The deepest nesting of objects and arrays.
inline constexpr int kMaxDepth = 64;
/// The most values and texts in one payload. Each takes far more memory than its bytes on the wire.
inline constexpr std::size_t kMaxValues = 1 << 20;
/// The longest text that goes as a string; a longer one goes as long text, with a four-byte length.
inline constexpr std::size_t kMaxTextBytes = 32767;
/// The most elements that an array, an object or a packed array other than a byte array may have.
inline constexpr std::size_t kMaxElements = 32767;
/// The longest key of an object's member.
inline constexpr std::size_t kMaxKeyBytes = 255;

/// The object with its type byte. Throws when the wire cannot carry it: a count beyond `kMaxElements`, a key beyond
/// `kMaxKeyBytes`, a text in a text array beyond `kMaxTextBytes`, or nesting beyond `kMaxDepth`.
Bytes Encode(const Object& object);
/// The reverse of `Encode`, in linear time. Throws on any malformed input.
Object Decode(ByteSpan payload);

/// A whole frame, compressed when its payload is larger than `compressAbove` bytes. Throws as `Encode` does, and when
/// the payload is larger than `kMaxPayloadBytes`.
Bytes EncodeFrame(const Message& message, std::size_t compressAbove = kMaxPayloadBytes);

/// Cuts a byte stream, which may arrive split or joined anywhere, into messages.
class FrameReader {
public:
    void Feed(ByteSpan bytes);
    /// The next complete message, if any. Throws on a protocol error, after which the stream is unusable.
    std::optional<Message> Next();
    /// Whether bytes fed are still unread: once `Next` has returned none, the start of a frame yet to come.
    bool HasUnread() const { return _consumed < _buffer.size(); }
    std::size_t UnreadBytes() const { return _buffer.size() - _consumed; }

private:
    Bytes _buffer;
    std::size_t _consumed = 0;
};

}  // namespace Yoln::Sfs
